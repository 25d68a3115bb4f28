#pragma once

#include "ZephelControl.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace Korvel::Sdk::Zephel {

// One check: fetches the feed, compares its newest version with the program's and tells the
// user. Deletes itself when done.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    UpdateChecker(const QString& feedAddress, bool notify);

    // Starts the check; the outcome is recorded and shown later on the event loop, except for
    // an address that can never be reached, which is decided at once without a network call.
    void Start();

    static CheckRecord& Record();

private slots:
    void Received();

private:
    void Finish(Outcome outcome, const QString& detail);
    void Tell(Outcome outcome, const QString& detail);

    QString mFeedAddress;
    bool mNotify;
    QNetworkAccessManager* mNetwork = nullptr;
    QPointer<QNetworkReply> mReply;
    QString mNewest;
    QString mLink;
};

} // namespace Korvel::Sdk::Zephel
