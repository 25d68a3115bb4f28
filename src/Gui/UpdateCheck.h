#pragma once

// The update check: hands the update framework the feed address (the setting "UpdateServer" or
// the built-in one) and asks it to check.
class UpdateCheck
{
public:
    // With notify the user hears the outcome in every case; without, only of a newer version.
    static void Zephel(bool notify);
    // The address used when the setting is empty or too long.
    static const char* DefaultFeedAddress();
};
