/*
 * Checks the emission dialog: its layout for each device type, the colour patch as it really
 * appears on the screen, and how Continue and Escape are reported. Continue sets a flag in the
 * TestWait that the dialog shares with the test, while Escape goes to the parent window, which
 * counts the stop requests. The last test drives the dialog through its forwarder from a worker
 * thread while the GUI thread turns its event loop. Labels are found by their geometry, so the
 * rectangles here must agree with the dialog's layout.
 */
#include "Gui/XBitmapButton.h"
#include "Support/StopRequestCounter.h"
#include "Support/WorkerCall.h"
#include "Tests/EmissionDialog.h"
#include "Tests/EmissionDialogUIHelper.h"
#include "Tests/TestWait.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

using Receiver = QuillonTest::StopRequestCounter;

// The colour the screen shows at a point of the dialog.
QColor Shown(QWidget* dialog, const QPoint& point)
{
    // The grab takes coordinates relative to the screen, so the screen's own origin is subtracted;
    // otherwise the wrong pixel would be read on a second monitor.
    const QPoint global = dialog->mapToGlobal(point);
    QScreen* screen = dialog->screen();
    const QPoint onScreen = global - screen->geometry().topLeft();
    return screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Matches the exact rectangle and gives null when no label has it, so a moved or resized patch
// counts as missing.
QLabel* PatchLabel(EmissionDialog& dialog, EmissionDialog::DeviceType type)
{
    for (auto* label : dialog.findChildren<QLabel*>())
        if (label->geometry() == EmissionDialog::PatchRect(type))
            return label;
    return nullptr;
}

QLabel* LabelAt(EmissionDialog& dialog, const QRect& rect)
{
    for (auto* label : dialog.findChildren<QLabel*>())
        if (label->geometry() == rect)
            return label;
    return nullptr;
}

bool Pressed(const std::shared_ptr<TestWait>& wait)
{
    return wait->Peek().continuePressed;
}

} // namespace

class tst_EmissionDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void look_data()
    {
        // The type is passed as a plain number, so that the last row can use 7, which stands for
        // an unknown type.
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("patch");
        QTest::addColumn<QString>("textStart");
        // Both rectangles are centred on x = 250: 112 + 276 / 2 and 160 + 180 / 2.
        const QRect square(112, 161, 276, 276);
        const QRect tall(160, 135, 180, 335);
        QTest::newRow("OrvoAD") << 1 << square << "Please place your Orvo instrument";
        QTest::newRow("OrvoE") << 2 << square << "Please place your Orvo instrument";
        QTest::newRow("DabloWhite") << 16 << tall << "Please prepare your Dablo";
        QTest::newRow("DabloBlack") << 17 << tall << "Please prepare your Dablo";
        QTest::newRow("Glimo2") << 32 << square << "Please place your Glimo instrument";
        QTest::newRow("Orvo3") << 48 << square << "Please place your Orvo3 instrument";
        QTest::newRow("unknown") << 7 << QRect() << "";
    }

    void look()
    {
        QFETCH(int, type);
        QFETCH(QRect, patch);
        QFETCH(QString, textStart);
        Receiver window;
        const auto deviceType = EmissionDialog::DeviceType(type);
        EmissionDialog dialog(&window, deviceType);
        QCOMPARE(dialog.size(), QSize(720, 566));
        QCOMPARE(EmissionDialog::PatchRect(deviceType), patch);
        QLabel* message = LabelAt(dialog, QRect(519, 260, 185, 242));
        QVERIFY(message);
        // Every string starts with the empty string, so the unknown type needs a check of its own
        // to prove that there is no message.
        if (textStart.isEmpty())
            QVERIFY(message->text().isEmpty());
        else
            QVERIFY(message->text().startsWith(textStart));
        QLabel* instrument = LabelAt(dialog, QRect(523, 40, 175, 200));
        QVERIFY(instrument);
        // The instrument's picture is missing exactly when the type has no patch; the Continue
        // button below is expected in both cases.
        QCOMPARE(instrument->pixmap().isNull(), patch.isEmpty());
        if (!patch.isEmpty()) {
            // Before the first patch: the measuring target.
            QLabel* target = PatchLabel(dialog, deviceType);
            QVERIFY(target);
            QCOMPARE(target->pixmap().size(), patch.size());
        }
        auto* button = dialog.findChild<XBitmapButton*>("buttonContinue");
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(591, 525, 39, 27));
    }

    void patchOnTheScreen()
    {
        Receiver window;
        window.resize(900, 700);
        window.show();
        EmissionDialog dialog(&window, EmissionDialog::OrvoE);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // QRect's centre rounds down: the square at (112, 161) with sides of 276 gives (249, 298).
        const QPoint centre = EmissionDialog::PatchRect(EmissionDialog::OrvoE).center();
        for (const QColor& color : { QColor(Qt::red), QColor(Qt::gray), QColor(Qt::blue) }) {
            // The check reads the screen right after the call, so AdjustColor has to paint before
            // it returns; an update left to the event loop would still show the previous colour.
            dialog.AdjustColor(color);
            // At once, without turning the event loop.
            QCOMPARE(Shown(&dialog, centre), color);
        }
        // An invalid colour takes the patch back to the target picture. The second check makes
        // sure that the last colour, blue, has really gone from the screen.
        dialog.AdjustColor(QColor());
        QVERIFY(!PatchLabel(dialog, EmissionDialog::OrvoE)->pixmap().isNull());
        QVERIFY(Shown(&dialog, centre) != QColor(Qt::blue));
    }

    void continueAndCancel()
    {
        Receiver window;
        window.show();
        auto wait = std::make_shared<TestWait>();
        EmissionDialog dialog(&window, EmissionDialog::OrvoE, wait);
        QCOMPARE(dialog.GetContinueWait(), wait);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QTest::mouseClick(dialog.findChild<XBitmapButton*>("buttonContinue"), Qt::LeftButton);
        QVERIFY(Pressed(wait));
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            // The flag stays set after a press, so it is cleared before each key; otherwise the
            // click before would make the check pass.
            wait->Update([](TestWait::State& state) { state.continuePressed = false; });
            QTest::keyClick(&dialog, key);
            QVERIFY(Pressed(wait));
        }
        QCOMPARE(window.stopRequests, 0);

        wait->Update([](TestWait::State& state) { state.continuePressed = false; });
        // Makes sure that the dialog is up before Escape, so that the check for its closing means
        // something.
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Turns the event loop while it waits, so the request may also arrive as a posted event.
        QTRY_COMPARE(window.stopRequests, 1);
        QVERIFY(!dialog.isVisible());
        // The stop reaches the test through its Abort, not through the continue state.
        QVERIFY(!Pressed(wait));
        QVERIFY(!wait->Peek().stopRequested);
    }

    void forwarderFromTheWorker()
    {
        Receiver window;
        window.show();
        auto wait = std::make_shared<TestWait>();
        auto helper = std::make_unique<EmissionDialogUIHelper>(wait);
        QCOMPARE(helper->GetWait(), wait);
        helper->moveToThread(window.thread());
        // The lambda uses the test's locals by reference. That holds because the WorkerCall is
        // declared after them and its destructor waits for the thread to end.
        QuillonTest::WorkerCall create([&] {
            EmissionDialogUIHelper* forwarder = helper.get();
            // The dialog is a widget and has to be made on the GUI thread, where the helper lives.
            // The worker blocks until that is done, so the two calls after it find the dialog in
            // place.
            QMetaObject::invokeMethod(
                forwarder,
                [&] { forwarder->CreateDlg(&window, EmissionDialog::OrvoE, "Emission test"); },
                Qt::BlockingQueuedConnection);
            forwarder->SetVisibleContinueButton(false);
            forwarder->AdjustColor(Qt::green);
        });
        // Must turn the event loop: the blocking call above is delivered through it, and a plain
        // wait for the thread would hang both sides.
        QVERIFY(create.WaitFinished());
        // The pointer becomes null by itself when the dialog is deleted, which is what the wait
        // after the tear-down looks for.
        QPointer<EmissionDialog> dialog = window.findChild<EmissionDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Emission test"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!dialog->findChild<XBitmapButton*>("buttonContinue")->isVisible());
        QLabel* patch = PatchLabel(*dialog, EmissionDialog::OrvoE);
        QCOMPARE(patch->palette().color(QPalette::Window), QColor(Qt::green));

        // Destroyed on the worker, as a test's tear-down does: closed, deleted, no stop.
        QuillonTest::WorkerCall destroy([&] { helper.reset(); });
        QVERIFY(destroy.WaitFinished());
        QTRY_VERIFY(!dialog);
        QCOMPARE(window.stopRequests, 0);

        // A forwarder that never made a dialog does nothing.
        QuillonTest::WorkerCall unused([] { EmissionDialogUIHelper helper; });
        QVERIFY(unused.WaitFinished());
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_EmissionDialog)
#include "tst_EmissionDialog.moc"
