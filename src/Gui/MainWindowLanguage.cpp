/*
 * Fills the language menu from the .qm files in the translations folder, swaps the installed
 * catalogue and renews the window's texts. A menu click and a saved choice matched while the menu
 * is built take the same path: replace the translator, store the code, post a LanguageChange
 * event. LanguageChange() uses the menus, actions and device list without null checks, so they
 * must exist before it runs. Texts come from tr() on each call and so follow the catalogues
 * installed at that moment.
 */
#include "Gui/MainWindow.h"

#include "Core/ResourcePaths.h"
#include "Core/Translation.h"
#include "Gui/DeviceListWidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>

// The window's Language menu and the texts that change with the language.

namespace {
const char kEnglishCatalogue[] = "Quillon_en.qm";
} // namespace

void MainWindow::CreateLanguageMenu()
{
    // With no stored choice the system locale's name is used. It is read once, so the setting
    // written by a match in the loop does not affect later comparisons.
    const QString saved
        = QSettings().value(QStringLiteral("language"), QLocale::system().name()).toString();
    QDir folder(TranslationsFolder());
    QStringList entries
        = folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
    const QString english = QLatin1String(kEnglishCatalogue);
    // English goes first, so its entry is checked before another one matches; checking that one
    // then clears English, as the group is exclusive.
    if (entries.removeOne(english))
        entries.prepend(english);

    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    mLanguageMenu = menuBar()->addMenu(QStringLiteral("language"));
    for (const QString& entry : entries) {
        if (!entry.endsWith(QLatin1String(".qm")))
            continue;
        QTranslator catalogue;
        QString label;
        if (catalogue.load(entry, folder.absolutePath()))
            label = CatalogueText(catalogue, language_string);
        // Quillon_de.qm gives the code "de", which is found both in a stored "de" and in a locale
        // name such as "de_DE".
        QString code = entry;
        code.remove(QStringLiteral("Quillon_")).remove(QStringLiteral(".qm"));

        QAction* action = mLanguageMenu->addAction(label);
        action->setCheckable(true);
        group->addAction(action);
        if (code == QLatin1String("en")) {
            action->setChecked(true);
        } else if (saved.contains(code, Qt::CaseInsensitive)) {
            // setChecked() does not emit triggered, so the switch has to be called here directly.
            LanguageChangeMenuItem_triggered(code);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, this,
            [this, code] { LanguageChangeMenuItem_triggered(code); });
    }
}

void MainWindow::LanguageChangeMenuItem_triggered(const QString& language)
{
    // The old translator is unregistered before it is deleted. On the first call mTranslator is
    // null, which both statements accept.
    QCoreApplication::removeTranslator(mTranslator);
    delete mTranslator;
    // The chosen language replaces the start-up one: texts it lacks fall back to English.
    if (mStartupTranslator)
        QCoreApplication::removeTranslator(mStartupTranslator);
    mTranslator = new QTranslator(this);
    LoadCatalogue(*mTranslator, language);
    QCoreApplication::installTranslator(mTranslator);
    QSettings().setValue(QStringLiteral("language"), language);
    // Posted rather than sent, so it is handled when events are next processed, not in the middle
    // of building the menu.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LanguageChange));
}

void MainWindow::LanguageChange()
{
    mFileMenu->setTitle(tr("&File", "Menu title"));
    mStartTestAction->setText(tr("&Start Test", "Menu item"));
    // The key sequence is translated too, so a catalogue can give the command another shortcut.
    mStartTestAction->setShortcut(QKeySequence(tr("Ctrl+R", "shortcut for command 'Start Test'")));
    mStopTestAction->setText(tr("&Stop Test", "Menu item"));
    mSaveLogAction->setText(tr("Save &Log As...", "Menu item"));
    mSaveLogAction->setShortcut(
        QKeySequence(tr("Ctrl+S", "shortcut for command 'Save Log As...'")));
    mExitAction->setText(tr("E&xit", "Menu item"));
    mServiceMenu->setTitle(tr("Service", "Menu title"));
    mEmergencyRestoreAction->setText(tr("Emergency Restore", "Menu item"));
    mWhiteTransferAction->setText(tr("Travo White Transfer", "Menu item"));
    mLampTestAction->setText(tr("Orvo long-term lamp tests", "Menu item"));
    mLanguageMenu->setTitle(tr("&Language", "Menu title"));
    mHelpMenu->setTitle(tr("&Help", "Menu title"));
    mAboutAction->setText(tr("&About", "Menu item"));
    mUpdateAction->setText(tr("Check for &Update...", "Menu item"));
    mSupportAction->setText(tr("&Support", "Menu item and toolbar"));
    mHelpAction->setText(tr("&Help", "Menu item"));
    // DefaultLogFileName() falls back to this title, so the suggested file name can change with
    // the language.
    setWindowTitle(tr("Quillon", "Application name, Window title"));
    // The strip paints its empty-list text only when asked.
    mDeviceList->update();
    ResetProgressBarAndLabels();
    ResetControls(true);
}

QString MainWindow::WelcomeText() const
{
    QString text;
    text += tr("This application performs a functionality check of your Korvel Nyvel color "
               "measurement instrument.")
        + QLatin1String("\n\n");
    text += tr("Please connect your instrument, and press the Start button. During the testing "
               "procedure you will be prompted to operate your instrument.")
        + QLatin1String("\n\n");
    text += tr("Please follow the instructions carefully.") + QLatin1String("\n");
    text += tr("Quit any other applications that may use your Korvel Nyvel instrument.")
        + QLatin1String("\n");
    text += tr("Refer to the application help for additional information about the test and "
               "instructions in case of a test failure.")
        + QLatin1String("\n\n");
    text += tr("Supported instruments:") + QLatin1String("\n");
    const QString instruments[] = { tr(" - Orvo"), tr(" - Travo"), tr(" - Orvo3"), tr(" - Travo3"),
        tr(" - Tintu"), tr(" - Strel"), tr(" - Glimo 1 & 2"), tr(" - Dablo Lirra & Marro") };
    for (const QString& instrument : instruments)
        text += instrument + QLatin1String("\n");
    // Each instrument already ends its own line; this extra break leaves an empty line after the
    // list.
    return text + QLatin1String("\n");
}
