/*
 * Builds the main window on a fixed picture and keeps its controls in step with the device list
 * and the running test. The menus and the list's context menu share the same actions, and the
 * picture buttons trigger them. Device changes arrive through DeviceEvent, selection changes
 * through DeviceIndexChanged and stop requests as posted events through event(). mRunning decides
 * what these may change: during a run the start and service controls stay as UpdateTestControls
 * set them, and closeEvent refuses to close the window.
 */
#include "Gui/MainWindow.h"

#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Gui/AboutDialog.h"
#include "Gui/DeviceListWidget.h"
#include "Gui/HelpPages.h"
#include "Gui/KorvelMessageBox.h"
#include "Gui/KorvelMessageBoxSheet.h"
#include "Gui/UpdateCheck.h"
#include "Gui/XBitmapButton.h"
#include "Tests/StopRequestEvent.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>
#include <QTranslator>

// The window's layout, menus and events; the language menu, the runs and the saving of the log
// are in MainWindowLanguage.cpp, MainWindowRun.cpp and MainWindowSaving.cpp.

namespace {
constexpr int kProgressRange = 1000;
constexpr int kStripTiles = 3;
// From this many tiles on, the strip scrolls and its area makes room for the scroll bar.
constexpr int kScrollingTiles = 4;
// Four tiles need 384 pixels in an area 288 wide, so the area grows from 108 to 118 in height to
// hold the scroll bar.
constexpr int kScrollBarRoom = 10;
} // namespace

MainWindow::MainWindow(QWidget* parent, QTranslator* xStartupTranslator)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , mTranslator(new QTranslator(this))
    , mStartupTranslator(xStartupTranslator)
    , mDeviceManager(new DeviceManager(this))
{
    // The actions must exist first, because the menus and the device list take their pointers. The
    // list also needs the device manager, made in the initialiser list.
    CreateActions();
    CreateMenus();
    CreateMainWindow();
    // Registered by name, so that a queued connection between threads can carry the status.
    qRegisterMetaType<Quillon::TestExitStatus>("Quillon::TestExitStatus");
    // Sets the Start controls and the strip's height from the devices cached so far, without
    // waiting for a change.
    DeviceEvent();
    // Posted and not called, so event() handles it only when the event loop runs and the window is
    // complete. The two queued calls below follow it in their order.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LanguageChange));
    QMetaObject::invokeMethod(
        this, [this] { Zephel(false); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        mDeviceManager, [manager = mDeviceManager] { manager->StartListening(); },
        Qt::QueuedConnection);
}

MainWindow::~MainWindow()
{
    // The worker knows this window: a run still going is stopped, and the window goes only
    // after its worker, also after a finished run's worker that is still releasing its suite.
    if (mRunning)
        StopRunAndWait();
    else
        WaitForPreviousWorker();
}

void MainWindow::CreateActions()
{
    // The slots take no argument, so the checked flag of triggered is dropped; qOverload picks
    // this form where a slot is overloaded.
    auto action = [this](const char* xText, void (MainWindow::*xSlot)()) {
        auto* a = new QAction(QString::fromLatin1(xText), this);
        connect(a, &QAction::triggered, this, xSlot);
        return a;
    };
    mStartTestAction = action("Start Test", qOverload<>(&MainWindow::StartTest));
    mStopTestAction = action("Stop Test", &MainWindow::StopTest);
    // Start and Stop take turns in the File menu: UpdateTestControls shows the one and hides the
    // other.
    mStopTestAction->setVisible(false);
    mStopTestAction->setEnabled(false);
    mSaveLogAction = action("Save Log As...", qOverload<>(&MainWindow::SaveLogFile));
    mSaveLogAction->setEnabled(false);
    mExitAction = action("Exit", &MainWindow::Exit);
    // On macOS the role moves the entry to the application menu, whatever its text is in the
    // current language.
    mExitAction->setMenuRole(QAction::QuitRole);
    mEmergencyRestoreAction
        = action("Emergency Restore", qOverload<>(&MainWindow::EmergencyRestore));
    // The three service entries start hidden, and a click on the status label reveals them in
    // eventFilter. UpdateServiceEntries only enables or disables them.
    mEmergencyRestoreAction->setVisible(false);
    mWhiteTransferAction = action("Travo White Transfer", &MainWindow::StartTravoWhiteTransfer);
    mWhiteTransferAction->setVisible(false);
    mLampTestAction = action("Orvo long-term lamp tests", &MainWindow::StartOrvoLongTermLampTest);
    mLampTestAction->setVisible(false);
    mAboutAction = action("About", &MainWindow::About);
    mAboutAction->setMenuRole(QAction::AboutRole);
    mUpdateAction = action("Check for Update...", &MainWindow::OpenUpdate);
    mSupportAction = action("Support", &MainWindow::OpenSupport);
    mHelpAction = action("Help", &MainWindow::OpenHelp);
}

void MainWindow::CreateMenus()
{
    mFileMenu = menuBar()->addMenu(QStringLiteral("File"));
    mFileMenu->addActions({ mStartTestAction, mStopTestAction, mSaveLogAction, mExitAction });
    mServiceMenu = menuBar()->addMenu(QStringLiteral("Service"));
    mServiceMenu->addActions({ mEmergencyRestoreAction, mWhiteTransferAction, mLampTestAction });
    CreateLanguageMenu();
    mHelpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    mHelpMenu->addActions({ mAboutAction, mUpdateAction, mSupportAction, mHelpAction });
}

void MainWindow::CreateMainWindow()
{
    const QPixmap background(ImagePath(QStringLiteral("MainWindow.png")));
    auto* backgroundLabel = new QLabel(this);
    backgroundLabel->setObjectName(QStringLiteral("background"));
    backgroundLabel->setPixmap(background);
    backgroundLabel->setFixedSize(background.size());
    setCentralWidget(backgroundLabel);
    // The menu bar lies inside the window: the window is the picture plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    QPalette listPalette = palette();
    listPalette.setColor(QPalette::Base, QColor(229, 229, 227));
    listPalette.setColor(QPalette::Text, QColor(0, 54, 136));

    // Every widget lies on the picture, so its coordinates are the picture's.
    QWidget* surface = backgroundLabel;
    // Made without a parent, because setWidget below hands the list to the scroll area, which then
    // owns it.
    mDeviceList = new DeviceListWidget(mDeviceManager, nullptr);
    // The list builds its context menu from these actions and leaves out disabled ones. The lamp
    // test action is not among them.
    mDeviceList->addActions({ mStartTestAction, mEmergencyRestoreAction, mWhiteTransferAction });

    mDeviceScrollArea = new QScrollArea(surface);
    mDeviceScrollArea->setObjectName(QStringLiteral("deviceScrollArea"));
    mDeviceScrollArea->setGeometry(
        76, 36, kStripTiles * mDeviceList->getItemWidth(), mDeviceList->getItemHeight());
    mDeviceScrollArea->setPalette(listPalette);
    mDeviceScrollArea->setFrameStyle(0);
    mDeviceScrollArea->setFrameShape(QFrame::NoFrame);
    mDeviceScrollArea->setFrameShadow(QFrame::Plain);
    mDeviceScrollArea->setLineWidth(0);
    mDeviceScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mDeviceScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A scroll area does not resize its widget unless told to, so the list sets its own size in
    // DeviceListWidget::DeviceEvent.
    mDeviceScrollArea->setWidget(mDeviceList);

    // Slots run in the order they were connected, so the list has its new size and selection
    // before the window's own slot runs.
    connect(
        mDeviceManager, &DeviceManager::DeviceEvent, mDeviceList, &DeviceListWidget::DeviceEvent);
    connect(mDeviceManager, &DeviceManager::DeviceEvent, this, &MainWindow::DeviceEvent);
    connect(
        mDeviceList, &DeviceListWidget::currentIndexChanged, this, &MainWindow::DeviceIndexChanged);
    connect(mDeviceList, &DeviceListWidget::DoubleClick, mStartTestAction, &QAction::trigger);

    mHelpButton = new XBitmapButton(surface, "buttonHelp", nullptr);
    mHelpButton->setGeometry(602, 86, 59, 20);
    connect(mHelpButton, &XBitmapButton::clicked, mHelpAction, &QAction::trigger);
    mSupportButton = new XBitmapButton(surface, "buttonSupport", nullptr);
    mSupportButton->setGeometry(602, 125, 59, 20);
    connect(mSupportButton, &XBitmapButton::clicked, mSupportAction, &QAction::trigger);
    mStartButton = new XBitmapButton(surface, "buttonStart", nullptr);
    mStartButton->setGeometry(77, 158, 39, 27);
    connect(mStartButton, &XBitmapButton::clicked, mStartTestAction, &QAction::trigger);

    mResultPicture = new QLabel(surface);
    mResultPicture->setObjectName(QStringLiteral("resultPicture"));
    mResultPicture->setGeometry(130, 162, 20, 20);
    mStatusLabel = new QLabel(surface);
    mStatusLabel->setObjectName(QStringLiteral("statusLabel"));
    mStatusLabel->setGeometry(160, 165, 500, 17);
    mStatusLabel->setPalette(labelPalette);
    // A QLabel has no signal for a plain click, so eventFilter watches its mouse presses.
    mStatusLabel->installEventFilter(this);
    mSingleLabel = new QLabel(surface);
    mSingleLabel->setObjectName(QStringLiteral("singleLabel"));
    mSingleLabel->setGeometry(92, 212, 283, 17);
    mSingleLabel->setPalette(labelPalette);
    mOverallLabel = new QLabel(surface);
    mOverallLabel->setObjectName(QStringLiteral("overallLabel"));
    mOverallLabel->setGeometry(358, 212, 283, 17);
    mOverallLabel->setPalette(labelPalette);
    mOverallLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto bar = [surface](const char* xName) {
        auto* b = new QProgressBar(surface);
        b->setObjectName(QLatin1String(xName));
        b->setRange(0, kProgressRange);
        b->setTextVisible(false);
        return b;
    };
    mSingleBar = bar("singleBar");
    mSingleBar->setGeometry(92, 238, 263, 16);
    mOverallBar = bar("overallBar");
    mOverallBar->setGeometry(378, 238, 263, 16);

    mLogView = new QTextEdit(surface);
    mLogView->setObjectName(QStringLiteral("logView"));
    mLogView->setGeometry(76, 285, 586, 252);
    mLogView->setReadOnly(true);
    mLogView->setPalette(listPalette);
}

void MainWindow::DeviceEvent()
{
    const int count = mDeviceManager->DeviceCache().size();
    // A device that comes or goes during a run leaves the Start controls alone; the strip's height
    // follows the count in either case.
    if (!mRunning) {
        mStartTestAction->setEnabled(count > 0);
        mStartButton->setEnabled(count > 0);
    }
    const int height
        = mDeviceList->getItemHeight() + (count >= kScrollingTiles ? kScrollBarRoom : 0);
    mDeviceScrollArea->resize(mDeviceScrollArea->width(), height);
}

void MainWindow::DeviceIndexChanged(int)
{
    // During a run the service entries stay disabled; UpdateTestControls works them out again when
    // it ends.
    if (!mRunning)
        UpdateServiceEntries();
}

bool MainWindow::SelectedDevice(int& xDeviceType, QString& xPath) const
{
    const int index = mDeviceList->currentIndex();
    const QList<DeviceManager::Device> devices = mDeviceManager->DeviceCache();
    // The list corrects an index that is too high only when it paints, so the index can still
    // point past a list that has just become shorter. Both outputs are then left untouched.
    if (index < 0 || index >= devices.size())
        return false;
    xDeviceType = devices.at(index).deviceType;
    xPath = devices.at(index).usbPath;
    return true;
}

void MainWindow::UpdateServiceEntries()
{
    int type = 0;
    QString path;
    const bool selected = SelectedDevice(type, path);
    // Without a selection type is still 0, and the && keeps that value from being looked up.
    mEmergencyRestoreAction->setEnabled(selected && TestStartSlots::EmergencyRestore(type));
    mWhiteTransferAction->setEnabled(selected && TestStartSlots::WhiteTransfer(type));
    mLampTestAction->setEnabled(selected && TestStartSlots::LampTest(type));
}

bool MainWindow::eventFilter(QObject* xObject, QEvent* xEvent)
{
    if (xObject == mStatusLabel && xEvent->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(xEvent);
        // The modifiers must match exactly: a left click with Ctrl held reveals nothing and goes
        // on to the label.
        if (press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier) {
            mEmergencyRestoreAction->setVisible(true);
            mWhiteTransferAction->setVisible(true);
            return true;
        }
        if (press->button() == Qt::RightButton
            && press->modifiers() == (Qt::AltModifier | Qt::ShiftModifier)) {
            mLampTestAction->setVisible(true);
            // Along with the lamp tests, the tool tips with each device's description and USB path
            // are switched on.
            mDeviceList->SetEnableToolTip(true);
            return true;
        }
    }
    return QMainWindow::eventFilter(xObject, xEvent);
}

void MainWindow::ResetControls(bool xWelcome)
{
    // Without xWelcome the text in the log view stays.
    if (xWelcome)
        mLogView->setText(WelcomeText());
    mResultPicture->clear();
    mStatusLabel->setText(
        tr("Welcome to %1", "where %1 could be 'Quillon'").arg(QStringLiteral("Quillon")));
    ResetProgressBarAndLabels();
}

void MainWindow::ResetProgressBarAndLabels()
{
    mOverallLabel->setText(tr("Overall test"));
    mSingleLabel->setText(tr("Single test"));
    for (QProgressBar* bar : { mOverallBar, mSingleBar }) {
        // A stop request leaves both bars with the range 0 to 0, so the range has to be set again
        // before the reset.
        bar->setRange(0, kProgressRange);
        bar->reset();
    }
}

void MainWindow::UpdateTestControls(bool xRunning)
{
    mStartButton->setEnabled(!xRunning);
    mStopTestAction->setVisible(xRunning);
    mStopTestAction->setEnabled(xRunning);
    mStartTestAction->setVisible(!xRunning);
    if (xRunning) {
        // These actions are also in use in the list's context menu, which shows enabled ones only,
        // so disabling them takes them out there too.
        for (QAction* a : { mEmergencyRestoreAction, mWhiteTransferAction, mLampTestAction })
            a->setEnabled(false);
    } else {
        // Not simply enabled: what is allowed depends on the device selected now, which may have
        // changed during the run.
        UpdateServiceEntries();
    }
    mSaveLogAction->setEnabled(!xRunning && !mLogger.IsAlreadySaved());
    // Disabled by itself, because on macOS its role puts it in the application menu, out of reach
    // of the disabled Help menu.
    mAboutAction->setEnabled(!xRunning);
    for (QMenu* menu : { mServiceMenu, mLanguageMenu, mHelpMenu })
        menu->menuAction()->setEnabled(!xRunning);
}

bool MainWindow::event(QEvent* xEvent)
{
    if (xEvent->type() == QEvent::LanguageChange) {
        LanguageChange();
        // The event still goes to QMainWindow, which does its own part of the change.
        return QMainWindow::event(xEvent);
    }
    if (xEvent->type() == Quillon::StopRequestEvent) {
        // Sent before the boxes are closed, so the stop is already announced when a waiting asker
        // goes on with the answer 0.
        emit Abort();
        if (mRunning) {
            // The run has stopped asking: the boxes it shows are answered by nobody.
            KorvelMessageBoxSheet::CloseAll();
            mStatusLabel->setText(tr("Aborting..."));
            // A range of 0 to 0 turns the bars into busy indicators until
            // ResetProgressBarAndLabels sets 0 to 1000 again.
            mOverallBar->setRange(0, 0);
            mSingleBar->setRange(0, 0);
        }
        return true;
    }
    return QMainWindow::event(xEvent);
}

void MainWindow::OpenHelp()
{
    // The page is looked up at each call, so a language saved in the meantime counts from the next
    // opening on.
    HelpPages::StartBrowser(HelpPages::HelpPage());
}

void MainWindow::OpenSupport()
{
    HelpPages::StartBrowser(HelpPages::SupportPage());
}

void MainWindow::OpenUpdate()
{
    // A check chosen from the menu passes true, the one queued by the constructor false.
    Zephel(true);
}

void MainWindow::Zephel(bool notify)
{
    UpdateCheck::Zephel(notify);
}

void MainWindow::Exit()
{
    // close() leads to closeEvent, so Exit is refused during a run and asks about an unsaved
    // report, just like the window's close button.
    close();
}

void MainWindow::About()
{
    auto* dialog = new AboutDialog(this, Qt::WindowFlags());
    // The dialog is deleted once it has closed, so the pointer must not be used after exec.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void MainWindow::resizeEvent(QResizeEvent* xEvent)
{
    QMainWindow::resizeEvent(xEvent);
}

void MainWindow::closeEvent(QCloseEvent* xEvent)
{
    // Checked before the report, so a run has to end before the question about saving can come up.
    if (mRunning) {
        xEvent->ignore();
        return;
    }
    if (mLogger.IsAlreadySaved()) {
        xEvent->accept();
        return;
    }
    KorvelMessageBox box(this, tr("Test report was not saved"),
        tr("Do you want to save the result of the test in a report before exiting?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, false);
    // Answering No closes the window and gives up the unsaved report.
    if (box.exec() == QMessageBox::Yes) {
        SaveLogFile();
        // This attempt to close is called off; mCloseAfterSave notes that the user wanted to leave
        // after saving.
        xEvent->ignore();
        mCloseAfterSave = true;
    } else {
        xEvent->accept();
    }
}
