/*
 * Runs one update check from address to message box. Start either rejects the address at once or
 * begins a download that ends in Received, which has UpdateFeed parse the content and compares
 * versions. Both lead to Finish, which writes the shared CheckRecord, calls Tell if the user is to
 * hear of it and schedules the checker's deletion. A checker must therefore be created with new
 * and not be used after Start.
 */
#include "UpdateChecker.h"

#include "UpdateFeed.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QVersionNumber>

namespace Korvel::Sdk::Zephel {

namespace {

// A feed is a few kilobytes; anything far larger is not a feed.
constexpr qint64 cMaximumFeedBytes = 1 << 20;
constexpr int cTransferTimeoutMilliseconds = 30000;

// The reserved top-level domain never resolves, so such an address needs no network call.
bool IsReserved(const QUrl& url)
{
    // The dot in the suffix matters: "updates.invalid" matches, "notinvalid" does not.
    const QString host = url.host().toLower();
    return host == QLatin1String("invalid") || host.endsWith(QLatin1String(".invalid"));
}

} // namespace

UpdateChecker::UpdateChecker(const QString& feedAddress, bool notify)
    : mFeedAddress(feedAddress)
    , mNotify(notify)
{
}

// One record shared by all checkers. No lock guards it, so it belongs to the GUI thread.
CheckRecord& UpdateChecker::Record()
{
    static CheckRecord sRecord;
    return sRecord;
}

void UpdateChecker::Start()
{
    const QUrl url(mFeedAddress);
    const QString scheme = url.scheme().toLower();
    // Other schemes, plain http among them, end here as Unreachable.
    if (!url.isValid() || (scheme != QLatin1String("file") && scheme != QLatin1String("https"))) {
        Finish(Outcome::Unreachable, tr("The address of the update information is not usable."));
        return;
    }
    if (IsReserved(url)) {
        Finish(Outcome::Unreachable, tr("The update server could not be reached."));
        return;
    }

    mNetwork = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // A server that goes silent cannot keep the check, and with it this object, alive for good.
    request.setTransferTimeout(cTransferTimeoutMilliseconds);
    // A redirect from https down to http is refused and ends the check as Unreachable.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    mReply = mNetwork->get(request);
    connect(mReply, &QNetworkReply::finished, this, &UpdateChecker::Received);
    // Stops an oversized download while it is still running. The abort makes the reply finish with
    // OperationCanceledError, so Received still runs.
    connect(mReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > cMaximumFeedBytes && mReply)
            mReply->abort();
    });
}

void UpdateChecker::Received()
{
    QNetworkReply* reply = mReply;
    // Deferred because this slot runs inside the reply's own signal; the reply stays usable until
    // control returns to the event loop.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // A cancelled transfer counts as unreadable, every other error, such as a missing file, as
        // unreachable.
        const bool tooLarge = reply->error() == QNetworkReply::OperationCanceledError;
        Finish(tooLarge ? Outcome::FeedUnreadable : Outcome::Unreachable,
            tooLarge ? tr("The update information could not be read.")
                     : tr("The update server could not be reached."));
        return;
    }

    // One byte beyond the limit tells a feed of exactly 1048576 bytes, which is accepted, from a
    // longer one that would otherwise look complete once cut.
    const QByteArray content = reply->read(cMaximumFeedBytes + 1);
    UpdateFeed feed;
    if (content.size() > cMaximumFeedBytes || !feed.Parse(content)) {
        Finish(Outcome::FeedUnreadable, tr("The update information could not be read."));
        return;
    }
    // Set before Finish, which copies mNewest into the record; after a failed check it is still
    // empty.
    mNewest = feed.NewestVersion().toString();
    mLink = feed.NewestLink();

    // Compared number by number, so 4.10 is newer than 4.9.
    const QVersionNumber ours = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    if (feed.NewestVersion() > ours)
        Finish(Outcome::UpdateAvailable, QString());
    else
        Finish(Outcome::UpToDate, QString());
}

void UpdateChecker::Finish(Outcome outcome, const QString& detail)
{
    CheckRecord& record = Record();
    ++record.finishedChecks;
    record.lastOutcome = outcome;
    record.newestVersion = mNewest;
    if (mNotify || outcome == Outcome::UpdateAvailable)
        Tell(outcome, detail);
    // Not a plain delete, since a slot of this object may still be running. The network manager is
    // a child and goes with it.
    deleteLater();
}

void UpdateChecker::Tell(Outcome outcome, const QString& detail)
{
    const QString ours = QCoreApplication::applicationVersion();
    // Without a parent and deleting itself on close, the box outlives the checker.
    auto* box = new QMessageBox();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("ZephelMessage"));
    box->setWindowTitle(tr("Software Update"));
    box->setTextFormat(Qt::PlainText);
    box->setStandardButtons(QMessageBox::Ok);
    switch (outcome) {
    case Outcome::UpdateAvailable:
        box->setIcon(QMessageBox::Information);
        box->setText(tr("A new version %1 is available. You are using version %2.",
            "%1 the new version, %2 the running one")
                         .arg(mNewest, ours));
        box->setInformativeText(mLink.isEmpty()
                ? tr("Please get it from your Korvel dealer.")
                : tr("You can get it here:\n%1", "%1 a web address").arg(mLink));
        break;
    case Outcome::UpToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(tr("You are using the newest version."));
        box->setInformativeText(
            tr("Version %1 is the current version.", "%1 the running version").arg(ours));
        break;
    case Outcome::FeedUnreadable:
    case Outcome::Unreachable:
    case Outcome::None:
        box->setIcon(QMessageBox::Warning);
        box->setText(tr("The check for a new version failed."));
        box->setInformativeText(detail);
        break;
    }
    // Does not wait for the user, so Finish goes on to schedule the deletion.
    box->open();
}

} // namespace Korvel::Sdk::Zephel
