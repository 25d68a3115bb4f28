#pragma once

#include "Core/Logger.h"
#include "Gui/TestStartSlots.h"
#include "Tests/TestExitStatus.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>

class DeviceListWidget;
class DeviceManager;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QTextEdit;
class QThread;
class QTranslator;
class TestThread;
class XBitmapButton;

// The application's window: the device strip, Start, the progress bars, the status line and
// the log view over one background picture, with the File, Service, Language and Help menus.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // xStartupTranslator: the catalogue installed at start-up, which a language chosen in the
    // menu replaces.
    explicit MainWindow(QWidget* parent = nullptr, QTranslator* xStartupTranslator = nullptr);
    ~MainWindow() override;

signals:
    void Abort();

public slots:
    void DeviceEvent();
    void DeviceIndexChanged(int xIndex);

    void StartTest();
    void StartTest(int xDeviceType, const QString& xPath);
    void StopTest();
    void EmergencyRestore();
    void EmergencyRestore(int xDeviceType, const QString& xPath);
    void StartTravoWhiteTransfer();
    void StartOrvoLongTermLampTest();
    void SaveLogFile();
    void SaveLogFile(const QString& fileName);
    // A null slot starts nothing and ends at once as "No test for this device".
    void SetupTestThread(TestStartSlots::StartSlot xStartSlot, const QString& xPath);
    void setSuiteName(const QString& xUser, const QString& xDeveloper);
    void Log(const QString& xUser, const QString& xDeveloper);
    void TestDone(Quillon::TestExitStatus xStatus, const QString& xTestTitle);

    void OpenHelp();
    void OpenSupport();
    void OpenUpdate();

    virtual void Exit();
    virtual void About();
    virtual void LanguageChangeMenuItem_triggered(const QString& language);

protected:
    bool event(QEvent* xEvent) override;
    bool eventFilter(QObject* xObject, QEvent* xEvent) override;
    void resizeEvent(QResizeEvent* xEvent) override;
    void closeEvent(QCloseEvent* xEvent) override;

    Q_INVOKABLE void LanguageChange();
    Q_INVOKABLE void Zephel(bool notify);

    void CreateActions();
    void CreateMenus();
    void CreateLanguageMenu();
    void CreateMainWindow();
    void ResetControls(bool xWelcome);
    void ResetProgressBarAndLabels();
    void UpdateTestControls(bool xRunning);
    void MoveTestTextCursorToEnd();

private:
    // The selected instrument's type and path; false when nothing listed is selected.
    bool SelectedDevice(int& xDeviceType, QString& xPath) const;
    // Starts, for the selected instrument, the worker slot that xSlotOf names for its type.
    void StartSelected(TestStartSlots::StartSlot (*xSlotOf)(int));
    void UpdateServiceEntries();
    void WaitForPreviousWorker();
    void StopRunAndWait();
    QString WelcomeText() const;
    QString DefaultLogFileName() const;

    QLabel* mResultPicture = nullptr;
    QLabel* mStatusLabel = nullptr;
    QLabel* mSingleLabel = nullptr;
    QLabel* mOverallLabel = nullptr;
    QScrollArea* mDeviceScrollArea = nullptr;
    DeviceListWidget* mDeviceList = nullptr;
    QProgressBar* mOverallBar = nullptr;
    QProgressBar* mSingleBar = nullptr;
    QTextEdit* mLogView = nullptr;
    XBitmapButton* mStartButton = nullptr;
    XBitmapButton* mSupportButton = nullptr;
    XBitmapButton* mHelpButton = nullptr;

    QAction* mStartTestAction = nullptr;
    QAction* mStopTestAction = nullptr;
    QAction* mSaveLogAction = nullptr;
    QAction* mExitAction = nullptr;
    QAction* mEmergencyRestoreAction = nullptr;
    QAction* mWhiteTransferAction = nullptr;
    QAction* mLampTestAction = nullptr;
    QAction* mAboutAction = nullptr;
    QAction* mUpdateAction = nullptr;
    QAction* mSupportAction = nullptr;
    QAction* mHelpAction = nullptr;

    QMenu* mFileMenu = nullptr;
    QMenu* mServiceMenu = nullptr;
    QMenu* mLanguageMenu = nullptr;
    QMenu* mHelpMenu = nullptr;

    QTranslator* mTranslator = nullptr;
    QTranslator* mStartupTranslator;
    Logger mLogger;
    bool mRunning = false;
    bool mCloseAfterSave = false;
    DeviceManager* mDeviceManager = nullptr;

    // The worker of the running run, until the window has seen its end; then it is released.
    TestThread* mWorker = nullptr;
    QPointer<QThread> mWorkerThread;
};
