#pragma once

#include <QString>

// The help and support pages in the resources folder, opened in the user's browser.
class HelpPages
{
public:
    // "Help/Help_<language>.html" for the saved language, the English page when that is missing.
    static QString HelpPage();
    // The support page the current translation names.
    static QString SupportPage();
    // Opens a page, relative to the working directory, with the system's handler for local files.
    static void StartBrowser(const QString& path);
};
