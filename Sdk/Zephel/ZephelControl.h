#pragma once

#include <QString>

// What the update-check framework saw and decided, for tests.
namespace Korvel::Sdk::Zephel {

enum class Outcome {
    None, // no check has ended yet
    UpdateAvailable,
    UpToDate,
    FeedUnreadable, // the feed came but holds no version that can be read
    Unreachable, // no feed: placeholder address, missing file, network error, bad address
};

struct CheckRecord
{
    const char* feedAddress = nullptr; // the pointer the last ZephelInitialize was handed
    int lastNotify = -1; // the notify value of the last ZephelCheckForUpdates
    int finishedChecks = 0; // checks that have ended, with or without telling the user
    Outcome lastOutcome = Outcome::None;
    QString newestVersion; // newest version in the last feed read, empty when none
};

// A copy of the record; call on the GUI thread.
CheckRecord LastCheck();

} // namespace Korvel::Sdk::Zephel
