/*
 * Drives a real MainWindow from outside: labels, buttons, menu entries and the device list are
 * looked up among the window's children, clicked or triggered, and then checked on screen, in the
 * settings and on disk. Every test starts from init(), which clears the settings, chooses English
 * and builds a new window, and ends in cleanup(), which destroys it. Settings and saved logs go to
 * two temporary folders. Part of the window's work arrives through queued events, so checks often
 * follow processEvents() or poll with the QTRY macros. Message boxes and the About box are
 * answered from zero timers set up before the call that opens them.
 */
#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Core/Translation.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/LogFileName.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Sdk/Orvo/OrvoControl.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/WindowFinder.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

using Korvel::Sdk::Bench::BenchControl;
using QuillonTest::MessageBoxAnswerer;

namespace {
// Names the file in the dialog and presses its Save button, as a user would.
void ConfirmFile(QFileDialog* xDialog, const QString& xPath)
{
    // The click needs a dialog built from Qt widgets: a native dialog has no QDialogButtonBox
    // child, and findChild() would return null.
    xDialog->selectFile(xPath);
    QPushButton* save = xDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
    QTest::mouseClick(save, Qt::LeftButton);
}

// Stands between the user and the developer channel of a saved log, and once more at its end.
const QString kSeparator(26, QLatin1Char('*'));

// Builds the exact text of a saved log. The channels keep their own final line breaks: "Grüße\n"
// leaves two empty lines before the first row of asterisks, and "greetings\n" one before the last,
// which ends the file without a line break.
QString Expected(const QString& xUser, const QString& xDeveloper)
{
    return xUser + QStringLiteral("\n\n") + kSeparator + QStringLiteral("\n\n") + xDeveloper
        + QStringLiteral("\n") + kSeparator;
}

// Gives the raw bytes, so that a comparison also covers the encoding. A file that can't be opened
// gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& xPath)
{
    QFile file(xPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The window without a run: layout, the device list's effect on Start and the Service menu,
// the hidden entries, the language menu, saving and the questions before closing.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mSettingsFolder;
    QTemporaryDir mLogFolder;
    std::unique_ptr<MainWindow> mWindow;

    // Looked up at each call, because every test has its own window. The pointer belongs to that
    // window and must not be kept past mWindow.reset().
    DeviceManager* Manager() { return mWindow->findChild<DeviceManager*>(); }
    DeviceListWidget* Strip() { return mWindow->findChild<DeviceListWidget*>(); }
    // Finds by object name, not by the text shown, so it works in either language. An unknown name
    // gives null, which the callers don't expect.
    QLabel* Label(const char* xName) { return mWindow->findChild<QLabel*>(QLatin1String(xName)); }
    XBitmapButton* StartButton()
    {
        return mWindow->findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
    }

    // Entries are found by their English text, which holds because init() sets the language to
    // English. The language tests go by menu position instead.
    QAction* Action(const QString& xText)
    {
        return QuillonTest::WindowFinder::Action(*mWindow, xText);
    }

    // Titles in menu bar order, with the ampersands that mark the shortcut letters left in.
    QStringList MenuTitles()
    {
        QStringList titles;
        for (QAction* action : mWindow->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // Waits until the window is on screen and shows the English welcome text, so it suits only a
    // window that starts in English. A failed check leaves just this helper, but the failure is
    // recorded, and Qt Test then skips the test that init() was preparing.
    void NewWindow(QTranslator* xStartupTranslator = nullptr)
    {
        mWindow = std::make_unique<MainWindow>(nullptr, xStartupTranslator);
        mWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        // The queued start of listening empties the list; made-up entries come after it.
        QCoreApplication::processEvents();
        QTRY_COMPARE(Label("statusLabel")->text(), QStringLiteral("Welcome to Quillon"));
    }

    // Adds to the devices already listed: List(1) followed by List(3) gives four. Events are
    // processed at the end so that the window and the strip have taken in the new list when it
    // returns.
    void List(int xCount)
    {
        for (int i = 0; i < xCount; ++i)
            Manager()->AddArtificialDevice();
        QCoreApplication::processEvents();
    }

    QFileDialog* WaitForFileDialog()
    {
        return QuillonTest::WindowFinder::WaitForFileDialog(*mWindow);
    }

    // Waits for the dialog itself, so it can follow directly on the action that opens it. If no
    // dialog comes, the check ends only this helper, and the calling test runs on with the failure
    // recorded.
    void ChooseFile(const QString& xPath)
    {
        QFileDialog* dialog = WaitForFileDialog();
        QVERIFY(dialog);
        ConfirmFile(dialog, xPath);
    }

private slots:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mSettingsFolder.isValid() && mLogFolder.isValid());
        // Path and names must be set before the first QSettings() is made, since the default
        // constructor picks its file from them. Otherwise the clear() in init() would work on
        // other settings than those in the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
    }

    void init()
    {
        // Also drops the savePath that an earlier test stored; the save test counts on the home
        // folder being offered first.
        QSettings().clear();
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        NewWindow();
    }

    // Resetting an empty pointer does nothing, so a test may destroy the window itself.
    void cleanup() { mWindow.reset(); }

    // The background picture sets the size of the central widget, and the menu bar's height comes
    // on top of it. Equal minimum and maximum sizes mean that the user can't resize the window.
    void layoutLiesBelowTheMenuBar()
    {
        const QPixmap background(ImagePath(QStringLiteral("MainWindow.png")));
        QVERIFY(!background.isNull());
        QCOMPARE(mWindow->centralWidget()->size(), background.size());
        QCOMPARE(mWindow->size(),
            QSize(background.width(), background.height() + mWindow->menuBar()->height()));
        QCOMPARE(mWindow->minimumSize(), mWindow->maximumSize());
        QVERIFY(mWindow->windowFlags() & Qt::WindowCloseButtonHint);

        auto* log = mWindow->findChild<QTextEdit*>(QStringLiteral("logView"));
        QCOMPARE(log->geometry(), QRect(76, 285, 586, 252));
        // The same place seen from the window: with a menu bar 22 pixels high, the log would start
        // at y = 307.
        QCOMPARE(log->mapTo(mWindow.get(), QPoint(0, 0)),
            QPoint(76, 285 + mWindow->menuBar()->height()));
        QVERIFY(log->isReadOnly());
        QVERIFY(log->toPlainText().contains(QStringLiteral("Supported instruments:\n - Orvo\n")));
        QCOMPARE(StartButton()->geometry(), QRect(77, 158, 39, 27));

        QCOMPARE(MenuTitles(), QStringList({ "&File", "Service", "&Language", "&Help" }));
        QCOMPARE(mWindow->windowTitle(), QStringLiteral("Quillon"));
        QCOMPARE(Label("overallLabel")->text(), QStringLiteral("Overall test"));
        QCOMPARE(Label("singleLabel")->text(), QStringLiteral("Single test"));
        for (const char* hidden : { "Emergency Restore", "Travo White Transfer",
                 "Orvo long-term lamp tests", "&Stop Test" })
            QVERIFY2(!Action(QLatin1String(hidden))->isVisible(), hidden);
        // The welcome text is already in the view here, but it doesn't count as a log to be saved.
        QVERIFY(!Action(QStringLiteral("Save &Log As..."))->isEnabled());
    }

    void startFollowsTheDeviceList()
    {
        QAction* start = Action(QStringLiteral("&Start Test"));
        auto* area = mWindow->findChild<QScrollArea*>(QStringLiteral("deviceScrollArea"));
        QVERIFY(!start->isEnabled());
        QVERIFY(!StartButton()->isEnabled());
        // The menu entry and the picture button must switch together, here and when the list
        // empties again.
        List(1);
        QVERIFY(start->isEnabled());
        QVERIFY(StartButton()->isEnabled());
        QCOMPARE(area->height(), 108);
        // Four tiles of 96 pixels make the strip 384 wide, and the area grows by ten pixels. It
        // shrinks back once the last device has gone.
        List(3);
        QCOMPARE(area->height(), 118);
        QCOMPARE(Strip()->width(), 4 * 96);
        for (int i = 0; i < 4; ++i)
            Manager()->RemoveArtificialDevice();
        QCoreApplication::processEvents();
        QVERIFY(!start->isEnabled());
        QCOMPARE(area->height(), 108);
    }

    void scrollingKeepsTheSelection()
    {
        // Scrolling repaints only the tiles that come into view; the selection must stay.
        List(6);
        auto* area = mWindow->findChild<QScrollArea*>(QStringLiteral("deviceScrollArea"));
        QScrollBar* bar = area->horizontalScrollBar();
        bar->setValue(bar->maximum());
        Strip()->ChangeCurrentIndex(5);
        // Steps of 24 are a quarter of a tile, so each tile comes into view bit by bit. The loop
        // may miss 0: from a maximum of 50 it visits 50, 26 and 2, which is why the bar is set to
        // 0 afterwards.
        for (int value = bar->maximum(); value >= 0; value -= 24) {
            bar->setValue(value);
            QCoreApplication::processEvents();
        }
        bar->setValue(0);
        QCoreApplication::processEvents();
        QCOMPARE(Strip()->currentIndex(), 5);
    }

    // The three flags say which service entries must be enabled once the tile is selected.
    void serviceEntriesFollowTheSelection_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("whiteTransfer");
        QTest::addColumn<bool>("lampTest");
        // The made-up entries are Vesk, Travo, Travo with Orvo, Dablo, Strel, Glimo.
        QTest::newRow("Vesk") << 0 << true << false << true;
        QTest::newRow("Travo") << 1 << false << true << false;
        QTest::newRow("Travo with Orvo") << 2 << false << true << false;
        QTest::newRow("Dablo") << 3 << false << false << false;
        QTest::newRow("Glimo") << 5 << false << false << false;
        // Six entries have the indexes 0 to 5, so 7 stands for a selection with no device behind
        // it.
        QTest::newRow("right of the tiles") << 7 << false << false << false;
    }

    void serviceEntriesFollowTheSelection()
    {
        QFETCH(int, tile);
        QFETCH(bool, restore);
        QFETCH(bool, whiteTransfer);
        QFETCH(bool, lampTest);
        List(6);
        // Hidden actions are disabled too; the gestures show all three.
        QTest::mouseClick(Label("statusLabel"), Qt::LeftButton);
        QTest::mouseClick(
            Label("statusLabel"), Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier);
        // Set directly instead of by a click, so that an index without a tile can be passed too.
        // The entries are read with no event processing in between: they must follow the selection
        // at once.
        Strip()->ChangeCurrentIndex(tile);
        QCOMPARE(Action(QStringLiteral("Emergency Restore"))->isEnabled(), restore);
        QCOMPARE(Action(QStringLiteral("Travo White Transfer"))->isEnabled(), whiteTransfer);
        QCOMPARE(Action(QStringLiteral("Orvo long-term lamp tests"))->isEnabled(), lampTest);
    }

    void hiddenGestureRevealsTheServiceEntries()
    {
        QLabel* status = Label("statusLabel");
        QAction* restore = Action(QStringLiteral("Emergency Restore"));
        QAction* transfer = Action(QStringLiteral("Travo White Transfer"));
        QAction* lamp = Action(QStringLiteral("Orvo long-term lamp tests"));

        // The near misses come first, because a gesture that works leaves its entries visible.
        // Neither Ctrl added to Alt and Shift nor Shift with the left button may reveal anything.
        QTest::mouseClick(
            status, Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier);
        QTest::mouseClick(status, Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(!restore->isVisible() && !transfer->isVisible() && !lamp->isVisible());

        QTest::mouseClick(status, Qt::LeftButton);
        QVERIFY(restore->isVisible() && transfer->isVisible());
        // The two gestures are separate: a plain left click shows two entries and leaves the lamp
        // test to the right click with Alt and Shift.
        QVERIFY(!lamp->isVisible());

        QTest::mouseClick(status, Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(lamp->isVisible());
    }

    void languageMenuSwitchesCatalogues()
    {
        // The menu is taken by its position, 2, because its title changes with the language.
        const QList<QAction*> entries = mWindow->menuBar()->actions().at(2)->menu()->actions();
        QVERIFY(entries.size() >= 2);
        QCOMPARE(entries.first()->text(), QStringLiteral("English"));
        QVERIFY(entries.first()->isChecked());
        QAction* german = nullptr;
        for (QAction* entry : entries) {
            if (entry->text() == QLatin1String("Deutsch"))
                german = entry;
        }
        QVERIFY(german);

        german->trigger();
        // The texts change through the event loop, hence the polling. Once the titles are German,
        // the rest must be German as well and is checked without waiting.
        QTRY_COMPARE(MenuTitles(), QStringList({ "&Datei", "Service", "&Sprache", "&Hilfe" }));
        QCOMPARE(Label("statusLabel")->text(), QStringLiteral("Willkommen bei Quillon"));
        QVERIFY(mWindow->findChild<QTextEdit*>()->toPlainText().contains(
            QStringLiteral("Unterstützte Instrumente:")));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));

        // Uses an action fetched before the switch to German, so the window must keep its language
        // entries rather than build them anew on a change.
        entries.first()->trigger();
        QTRY_COMPARE(MenuTitles(), QStringList({ "&File", "Service", "&Language", "&Help" }));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    }

    void chosenLanguageReplacesTheStartupLanguage()
    {
        // Started in German: the start-up catalogue is German, and so is the saved language.
        mWindow.reset();
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
        QTranslator startup;
        QVERIFY(LoadCatalogue(startup, QStringLiteral("de")));
        QCoreApplication::installTranslator(&startup);
        // NewWindow() can't be used here, as it waits for the English welcome text.
        mWindow = std::make_unique<MainWindow>(nullptr, &startup);
        mWindow->show();
        QTRY_COMPARE(Label("statusLabel")->text(), QStringLiteral("Willkommen bei Quillon"));

        // Choosing English must put an end to the German start-up catalogue as well; if that
        // stayed in force, the texts below would remain German.
        mWindow->menuBar()->actions().at(2)->menu()->actions().first()->trigger();
        QTRY_COMPARE(Label("statusLabel")->text(), QStringLiteral("Welcome to Quillon"));
        QCOMPARE(MenuTitles(), QStringList({ "&File", "Service", "&Language", "&Help" }));
        QCOMPARE(Label("overallLabel")->text(), QStringLiteral("Overall test"));
        QCoreApplication::removeTranslator(&startup);
        // The window was given a pointer to the local translator, so it is destroyed while that
        // still exists. cleanup() would come after the end of this function.
        mWindow.reset();
    }

    void aboutOpensTheAboutBoxModally()
    {
        bool shown = false;
        // trigger() returns only when the modal box has closed, so the timer looks at the box and
        // clicks it from the box's own event loop. This is also why shown can be checked straight
        // after trigger().
        QTimer::singleShot(0, this, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            shown = box && box->objectName() == QLatin1String("AboutDialog");
            if (box)
                QTest::mouseClick(box, Qt::LeftButton);
        });
        Action(QStringLiteral("&About"))->trigger();
        QVERIFY(shown);
        // The box must be gone from the window's children, not merely hidden, or each opening
        // would leave one behind.
        QTRY_VERIFY(!mWindow->findChild<QDialog*>(QStringLiteral("AboutDialog")));
    }

    // Space, slash, line break and semicolon each turn into one underscore, while dots stay: "Orvo
    // ../../etc/x" becomes "Orvo_.._.._etc_x". Without slashes the serial can't lead the name into
    // another folder.
    void defaultLogFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("instrument") << "Orvo 12345"
                                    << "Orvo_12345_2026-12-15.log";
        QTest::newRow("window title") << "Quillon"
                                      << "Quillon_2026-12-15.log";
        QTest::newRow("serial with folders") << "Orvo ../../etc/x"
                                             << "Orvo_.._.._etc_x_2026-12-15.log";
        QTest::newRow("serial with a line break") << "Orvo 1\n2;3"
                                                  << "Orvo_1_2_3_2026-12-15.log";
    }

    void defaultLogFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        // The date is passed in, so the expected names hold on any day.
        QCOMPARE(LogFileName::Default(title, QDate(2026, 12, 15)), name);
    }

    void logViewShowsTheWholeUserLog()
    {
        auto* view = mWindow->findChild<QTextEdit*>(QStringLiteral("logView"));
        // The first name opens the user log and shows as the status, the second opens the
        // developer log; both are looked for in the saved file below.
        mWindow->setSuiteName(QStringLiteral("Orvo Tests"), QStringLiteral("Orvo Tests (dev)"));
        QCOMPARE(Label("statusLabel")->text(), QStringLiteral("Orvo Tests"));
        for (int i = 0; i < 40; ++i)
            mWindow->Log(QStringLiteral("line %1\n").arg(i), QStringLiteral("developer\n"));
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("Orvo Tests\nline 0\n")));
        QVERIFY(view->toPlainText().endsWith(QStringLiteral("line 39\n")));
        // The cursor at the end keeps the newest line in view.
        QVERIFY(view->textCursor().atEnd());

        // A language change shows the welcome text again; the log itself stays whole.
        QCoreApplication::postEvent(mWindow.get(), new QEvent(QEvent::LanguageChange));
        // From here the view no longer shows the log, so the file checked below can only be right
        // if saving uses the stored log and not the text of the view.
        QTRY_VERIFY(view->toPlainText().startsWith(QStringLiteral("This application")));
        const QString path = mLogFolder.filePath(QStringLiteral("whole.log"));
        mWindow->SaveLogFile(path);
        const QString saved = QString::fromUtf8(FileBytes(path));
        QVERIFY(saved.startsWith(QStringLiteral("Orvo Tests\nline 0\n")));
        QVERIFY(saved.contains(QStringLiteral("Orvo Tests (dev)\ndeveloper\n")));
    }

    void saveWritesTheLogAndRemembersTheFolder()
    {
        // The umlaut and the sharp s make the byte comparison below show that the file is written
        // as UTF-8.
        mWindow->Log(QStringLiteral("Grüße\n"), QStringLiteral("greetings\n"));
        QAction* save = Action(QStringLiteral("Save &Log As..."));
        QVERIFY(save->isEnabled());
        QVERIFY(
            mWindow->findChild<QTextEdit*>()->toPlainText().startsWith(QStringLiteral("Grüße")));

        save->trigger();
        QFileDialog* dialog = WaitForFileDialog();
        QVERIFY(dialog);
        // No suite name has been set, so the suggested name comes from the window title, Quillon.
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
            LogFileName::Default(QStringLiteral("Quillon"), QDate::currentDate()));
        QCOMPARE(dialog->directory().absolutePath(), QDir::homePath());
        const QString path = mLogFolder.filePath(QStringLiteral("first.log"));
        // Finds the dialog that is still open from above and confirms it with a path in the log
        // folder.
        ChooseFile(path);
        QTRY_VERIFY(!save->isEnabled());
        QCOMPARE(FileBytes(path),
            Expected(QStringLiteral("Grüße\n"), QStringLiteral("greetings\n")).toUtf8());
        QCOMPARE(QSettings().value(QStringLiteral("savePath")).toString(),
            QDir(mLogFolder.path()).absolutePath());

        // A new entry makes the log unsaved again, even with an empty developer part, and so
        // enables the save action that the first save had disabled.
        mWindow->Log(QStringLiteral("more\n"), QString());
        save->trigger();
        dialog = WaitForFileDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().absolutePath(), QDir(mLogFolder.path()).absolutePath());
        dialog->reject();
    }

    // Goes through the whole chain: closing asks, Yes opens the file dialog, and the chosen folder
    // doesn't exist. The failed save must keep the window open, the log unsaved and the remembered
    // folder unset.
    void failedSaveKeepsTheLogAndTheWindow()
    {
        mWindow->Log(QStringLiteral("result\n"), QStringLiteral("values\n"));
        QTimer::singleShot(0, this, [] { MessageBoxAnswerer::Click(QMessageBox::Yes); });
        mWindow->close();
        // The error shows while the save runs, so it is answered from the event loop.
        QString error;
        // If no box comes, error stays empty and the check for the file name fails below, instead
        // of the test waiting for ever.
        QTimer::singleShot(0, this, [&error] {
            if (QMessageBox* box = MessageBoxAnswerer::WaitForBox()) {
                error = box->informativeText();
                MessageBoxAnswerer::Click(QMessageBox::Ok);
            }
        });
        ChooseFile(mLogFolder.filePath(QStringLiteral("missing/folder/x.log")));
        QVERIFY2(error.contains(QStringLiteral("x.log")), qPrintable(error));
        QTRY_VERIFY(!MessageBoxAnswerer::WaitForBox(0));
        QVERIFY(mWindow->isVisible());
        QVERIFY(Action(QStringLiteral("Save &Log As..."))->isEnabled());
        QVERIFY(!QSettings().contains(QStringLiteral("savePath")));

        // The close request ended with that save: a later save leaves the window open.
        mWindow->SaveLogFile(mLogFolder.filePath(QStringLiteral("later.log")));
        QVERIFY(mWindow->isVisible());
        QVERIFY(QFile::exists(mLogFolder.filePath(QStringLiteral("later.log"))));
    }

    // "No" answers the question itself. "Cancel" and "Save" both stand for Yes at the question and
    // then name what is done in the file dialog.
    void closingAsksForAnUnsavedLog_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("saved log") << false << "" << true << false;
        QTest::newRow("No") << true << "No" << true << false;
        QTest::newRow("Yes, then cancel") << true << "Cancel" << false << false;
        QTest::newRow("Yes, then save") << true << "Save" << true << true;
    }

    void closingAsksForAnUnsavedLog()
    {
        QFETCH(bool, unsaved);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        const QString path = mLogFolder.filePath(QStringLiteral("close-%1.log").arg(answer));
        // Removes what an earlier run of the row may have left, so that the later exists() tells
        // only of this one.
        QFile::remove(path);
        if (unsaved)
            mWindow->Log(QStringLiteral("result\n"), QStringLiteral("values\n"));
        bool asked = false;
        // The answer comes while the question is open; a close that asks nothing returns before
        // the timer fires, and the timer goes with this function's locals.
        QObject answering;
        QTimer::singleShot(0, &answering, [&] {
            // Waits up to five seconds where a question is due, but only looks once where none is
            // expected. A question that comes up uncalled for still sets asked and fails the
            // comparison with unsaved.
            if (MessageBoxAnswerer::WaitForBox(unsaved ? 5000 : 0)) {
                asked = true;
                MessageBoxAnswerer::Click(
                    answer == QLatin1String("No") ? QMessageBox::No : QMessageBox::Yes);
            }
        });
        mWindow->close();
        QTRY_VERIFY(!MessageBoxAnswerer::WaitForBox(0));
        QCOMPARE(asked, unsaved);
        if (answer == QLatin1String("Cancel"))
            WaitForFileDialog()->reject();
        else if (answer == QLatin1String("Save"))
            ChooseFile(path);
        // After Yes the window closes only when the save is done, which happens through the event
        // loop; polling for this first also means the file check below sees the finished result.
        QTRY_COMPARE(mWindow->isVisible(), !closed);
        QCOMPARE(QFile::exists(path), written);

        if (answer == QLatin1String("Cancel")) {
            // The cancelled dialog withdrew the close request.
            mWindow->SaveLogFile(path);
            QVERIFY(mWindow->isVisible());
        }
    }

    // A null test leads to an outcome at once: a message, a picture, and the menus back in their
    // idle state. The checks on these follow without any event processing.
    void startWithoutATestForTheDevice()
    {
        List(1);
        mWindow->SetupTestThread(nullptr, QStringLiteral("/USB/Nyvel_0"));
        QCOMPARE(Label("statusLabel")->text(), QStringLiteral("No test for this device"));
        QVERIFY(!Label("resultPicture")->pixmap().isNull());
        QVERIFY(!Action(QStringLiteral("&Stop Test"))->isVisible());
        QVERIFY(Action(QStringLiteral("&Start Test"))->isVisible());
        // Position 3 is the Help menu.
        QVERIFY(mWindow->menuBar()->actions().at(3)->isEnabled());
        // Listening starts again from an empty list.
        QVERIFY(!StartButton()->isEnabled());
        // The window waits for the worker's thread when it goes, which needs the thread to end.
        mWindow.reset();
    }

    // The next run's worker starts the SDKs only after the previous one has reset them, so a
    // reset never hits a run that has begun.
    void nextRunAfterThePreviousCleanUp()
    {
        BenchControl& orvo = Korvel::Sdk::Orvo::Control();
        // The control outlives the single tests, so calls recorded by earlier ones are dropped
        // first.
        orvo.ClearCalls(BenchControl::cGlobal);
        const QString reset = QStringLiteral("NYVEL_SetGlobalOption(Reset, All)");
        const QString tables = QStringLiteral("NYVEL_RegisterTableExtensions()");
        // Reduces the recorded global calls to the two that mark a run's start and end, keeping
        // their order, so that other calls can't upset the comparison.
        const auto lifeCycle = [&] {
            QStringList calls = orvo.Calls(BenchControl::cGlobal);
            calls.erase(std::remove_if(calls.begin(), calls.end(),
                            [&](const QString& call) { return call != reset && call != tables; }),
                calls.end());
            return calls;
        };
        // The second run is asked for at once, without waiting for the first worker to finish.
        mWindow->SetupTestThread(nullptr, QString());
        mWindow->SetupTestThread(nullptr, QString());
        // Each run gives reset, tables, reset. If the second began before the first had cleaned
        // up, the order could be reset, tables, reset, tables, reset, reset, and the first run's
        // last reset would hit the second.
        QTRY_COMPARE(lifeCycle(), QStringList({ reset, tables, reset, reset, tables, reset }));
    }

    void stopWhileIdleShowsNothing()
    {
        mWindow->StopTest();
        QCoreApplication::processEvents();
        QCOMPARE(Label("statusLabel")->text(), QStringLiteral("Welcome to Quillon"));
        // A stop that reaches a run sets the bar's maximum to 0, which Qt draws as a busy bar. The
        // value 1000 shows that the idle window never entered that state.
        QCOMPARE(mWindow->findChild<QProgressBar*>(QStringLiteral("overallBar"))->maximum(), 1000);
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared.
// The moc file has to be included below because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(tst_MainWindow)
#include "Tests/InstrumentModels.h"
#include "tst_MainWindow.moc"
