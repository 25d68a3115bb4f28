#pragma once

#include <QObject>
#include <QString>

class QFile;

// The report of one run: the user and the developer channel, the title, and whether all of it
// has been saved.
class Logger : public QObject
{
    Q_OBJECT

public:
    Logger();

    void Log(const QString& xUser, const QString& xDeveloper);
    QString GetUser() const;
    QString GetDeveloper() const;
    QString GetUserTitle() const;
    bool IsAlreadySaved() const;

    // Writes the report into xFile; returns false, leaving the report unsaved, when the file
    // cannot be written.
    bool Save(QFile& xFile);

public slots:
    void SetTitle(QString xTitle);
    void Reset();

private:
    bool mSaved = true;
    QString mUser;
    QString mDeveloper;
    QString mTitle;
};
