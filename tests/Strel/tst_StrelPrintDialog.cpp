/*
 * Drives the sheet that offers to print the test chart and then waits for the chart to be
 * inserted, by clicking its buttons and recording the numbers of its StateChange signal. Page 0 of
 * its stack is the print page and page 1 the insert page. The states run from 101 when the insert
 * page opens, through 102 for each step, to 99 at the time-out or 0 when the sheet is closed.
 * Printing goes into PDF files that ChartPdf then examines. The last test reaches the sheet
 * through StrelPrintDialogUIHelper from a worker thread, as a running test does.
 */
#include "ChartPdf.h"
#include "Strel/StrelPrintDialog.h"
#include "Strel/StrelPrintDialogUIHelper.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/WorkerCall.h"
#include "Tests/TestWait.h"
#include "Utilities/System/Timing.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using Korvel::Utilities::Time::Timing;
using QuillonTest::MessageBoxAnswerer;

namespace {

// Looks through all descendants, hidden ones included, so that look() can also measure the button
// of the page that is not showing. The text must match exactly; null if no button has it.
QPushButton* Button(QWidget& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

int Page(QWidget& dialog)
{
    return dialog.findChild<QStackedWidget*>()->currentIndex();
}

// Takes the first argument of each recorded signal, in the order in which they were sent.
QList<int> States(const QSignalSpy& spy)
{
    QList<int> states;
    for (const auto& arguments : spy)
        states << arguments.at(0).toInt();
    return states;
}

// The print dialog the sheet opened, once it shows.
QPrintDialog* ShownPrintDialog(QWidget& sheet)
{
    QPrintDialog* shown = nullptr;
    // Each try looks the dialog up again, because it may be created some time after the click. One
    // that exists but is still hidden when the 5 seconds are over counts as not shown, and the
    // result is null.
    const bool visible = QTest::qWaitFor(
        [&] {
            shown = sheet.findChild<QPrintDialog*>();
            return shown && shown->isVisible();
        },
        5000);
    return visible ? shown : nullptr;
}

// The user's choice in the print dialog: a PDF file, then OK.
void PrintToPdf(QPrintDialog& dialog, const QString& path)
{
    // The file has to be set before done(), since accepting the dialog is what starts the
    // printing.
    ChartPdf::Direct(*dialog.printer(), path);
    dialog.done(QDialog::Accepted);
}

} // namespace

class tst_StrelPrintDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The insert page runs for 60 steps of one second, which at normal speed would not fit into
    // the 20 seconds that skipThenTimeout allows.
    void init() { Timing::SetSpeedFactor(100.0); }
    void cleanup()
    {
        // This runs after each test and each row, also after a failed one, so neither an open box
        // nor the raised speed reaches the next.
        MessageBoxAnswerer::CloseAll();
        Timing::SetSpeedFactor(1.0);
    }

    void look()
    {
        QWidget window;
        StrelPrintDialog dialog(&window);
        QCOMPARE(dialog.windowTitle(), "Print test chart");
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.size(), QSize(700, 380));
        // Equal limits mean that the user cannot resize the sheet, so the fixed positions below
        // hold.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(Page(dialog), 0);
        QCOMPARE(Button(dialog, "Print")->geometry(), QRect(378, 332, 174, 32));
        QVERIFY(Button(dialog, "Print")->isDefault());
        QCOMPARE(Button(dialog, "Skip")->geometry(), QRect(194, 332, 174, 32));
        // Cancel spans x 263 to 437 and is centred on the 700 wide sheet (263 + 87 = 350). It
        // overlaps both Skip and Print, which works because it belongs to the other page.
        QCOMPARE(Button(dialog, "Cancel")->geometry(), QRect(263, 332, 174, 32));
        QCOMPARE(dialog.findChild<QProgressBar*>()->geometry(), QRect(80, 260, 562, 44));
        int pictures = 0;
        for (auto* label : dialog.findChildren<QLabel*>()) {
            if (label->geometry() == QRect(80, 57, 88, 88) && !label->pixmap().isNull())
                ++pictures;
            if (label->geometry() == QRect(80, 166, 562, 100))
                QVERIFY(label->text().contains("Quillon requires a special test chart")
                    || label->text() == "Please insert the test chart into the device now.");
        }
        QCOMPARE(pictures, 2);
    }

    // Skip: the insert page, a step each second while the bar fills, then the time-out.
    void skipThenTimeout()
    {
        StrelPrintDialog dialog(nullptr);
        QSignalSpy states(&dialog, &StrelPrintDialog::StateChange);
        dialog.show();
        QVERIFY(states.isEmpty());
        QTest::mouseClick(Button(dialog, "Skip"), Qt::LeftButton);
        QCOMPARE(Page(dialog), 1);
        // 63 is one 101, sixty 102 and two 99. The two mid() calls below take indexes 1 to 60 and
        // then 61 and 62.
        QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 63, 20000);
        const QList<int> seen = States(states);
        QCOMPARE(seen.first(), 101);
        QCOMPARE(seen.mid(1, 60), QList<int>(60, 102));
        QCOMPARE(seen.mid(61, 2), QList<int>({ 99, 99 }));
        const auto* bar = dialog.findChild<QProgressBar*>();
        QCOMPARE(bar->value(), bar->maximum());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("onInsertPage");
        QTest::newRow("Escape on the print page") << false;
        QTest::newRow("Cancel on the insert page") << true;
    }

    // A closed sheet reports 0, and no later tick turns that into a step or a time-out.
    void closing()
    {
        QFETCH(bool, onInsertPage);
        StrelPrintDialog dialog(nullptr);
        QSignalSpy states(&dialog, &StrelPrintDialog::StateChange);
        dialog.show();
        if (onInsertPage) {
            QTest::mouseClick(Button(dialog, "Skip"), Qt::LeftButton);
            // A 102 shows that the steps are under way, so Cancel has to stop a running clock and
            // not one that has yet to start.
            QTRY_VERIFY(States(states).contains(102));
            QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        } else {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        QTRY_COMPARE(States(states).last(), 0);
        const int count = states.size();
        // Three seconds of the program's time would be enough for about three more steps if the
        // clock still ran after closing.
        QTest::qWait(Timing::RealMilliseconds(3000));
        QCOMPARE(states.size(), count);
        QVERIFY(!dialog.isVisible());
    }

    // Print with a PDF file chosen: one page with the chart, then the insert page.
    void printToPdf()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("chart.pdf");
        StrelPrintDialog dialog(nullptr);
        QSignalSpy states(&dialog, &StrelPrintDialog::StateChange);
        dialog.show();
        QTest::mouseClick(Button(dialog, "Print"), Qt::LeftButton);
        QPrintDialog* print = ShownPrintDialog(dialog);
        QVERIFY(print);
        QVERIFY(print->printer()->fullPage());
        // The expected value comes from a fresh high resolution printer, because the number of
        // dots per inch depends on the platform.
        QCOMPARE(print->printer()->resolution(), QPrinter(QPrinter::HighResolution).resolution());
        PrintToPdf(*print, path);
        // Nothing is waited for here: the chart is printed and the page changed by the time done()
        // returns in PrintToPdf.
        QCOMPARE(Page(dialog), 1);
        QCOMPARE(States(states).first(), 101);
        const ChartPdf pdf(path);
        QCOMPARE(pdf.Pages(), 1);
        QVERIFY(pdf.HasChartOnly());
        QVERIFY(!pdf.HasLossyImage());
    }

    // A cancelled print dialog, or a printer that cannot print, leave the print page; Print
    // can be tried again.
    void notPrinted_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("print dialog cancelled") << true;
        QTest::newRow("printer not ready") << false;
    }

    void notPrinted()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir folder;
        StrelPrintDialog dialog(nullptr);
        QSignalSpy states(&dialog, &StrelPrintDialog::StateChange);
        dialog.show();
        QTest::mouseClick(Button(dialog, "Print"), Qt::LeftButton);
        QPrintDialog* print = ShownPrintDialog(dialog);
        QVERIFY(print);
        if (cancelled) {
            print->reject();
        } else {
            // The folder does not exist, so the printer cannot open its file and painting cannot
            // begin.
            PrintToPdf(*print, folder.filePath("no such folder/chart.pdf"));
            QMessageBox* box = MessageBoxAnswerer::WaitForBox();
            QVERIFY(box);
            QCOMPARE(box->text(), "The test chart was not printed");
            QVERIFY(box->informativeText().startsWith("The printer could not be used."));
            QVERIFY(MessageBoxAnswerer::Click(QMessageBox::Ok));
        }
        QCOMPARE(Page(dialog), 0);
        // A failed attempt sends no state at all, so whoever waits for the sheet does not take it
        // for a step forward or an abort.
        QVERIFY(states.isEmpty());
        QTest::mouseClick(Button(dialog, "Print"), Qt::LeftButton);
        QPrintDialog* again = ShownPrintDialog(dialog);
        QVERIFY(again);
        // The dialog of the first attempt must not remain as a second child, or a search by type
        // could find the old one.
        QCOMPARE(dialog.findChildren<QPrintDialog*>().size(), 1);
        PrintToPdf(*again, folder.filePath("chart.pdf"));
        QCOMPARE(Page(dialog), 1);
    }

    // From the test's thread: one sheet however often it is asked for, its states in the
    // wait, and none once it is released.
    void forwarder()
    {
        QWidget window;
        window.show();
        auto wait = std::make_shared<TestWait>();
        int sheets = 0;
        int state = -1;
        QuillonTest::WorkerCall worker([&] {
            StrelPrintDialogUIHelper helper(wait);
            // The calls below block until the helper's thread has run them. Were the helper still
            // on the worker's own thread, the worker would wait for itself for ever.
            helper.moveToThread(window.thread());
            for (int i = 0; i < 2; ++i)
                QMetaObject::invokeMethod(
                    &helper, [&] { helper.CreateDlg(&window); }, Qt::BlockingQueuedConnection);
            QMetaObject::invokeMethod(
                &helper,
                [&] {
                    // Widgets may be used only on their own thread, so counting the sheets and
                    // clicking Skip are done inside the queued call.
                    sheets = window.findChildren<StrelPrintDialog*>().size();
                    QTest::mouseClick(
                        Button(*window.findChild<StrelPrintDialog*>(), "Skip"), Qt::LeftButton);
                },
                Qt::BlockingQueuedConnection);
            // Waits on the worker for the sheet's next state, here the 101 that Skip caused. The
            // helper is destroyed when this lambda ends, which releases the sheet.
            helper.GetState(state, {});
        });
        // The window's thread has to keep handling events while it waits, or the blocking calls of
        // the worker would never return.
        QVERIFY(worker.WaitFinished());
        QCOMPARE(state, 101);
        QCOMPARE(sheets, 1);
        QTRY_VERIFY(window.findChildren<StrelPrintDialog*>().isEmpty());
        // Clears the mark left by earlier states. Two seconds of program time would bring about
        // two more steps, and each would set it again if the sheet still reported.
        wait->Update([](TestWait::State& current) { current.sheetStateNew = false; });
        QTest::qWait(Timing::RealMilliseconds(2000));
        QVERIFY(!wait->Peek().sheetStateNew);
    }
};

QTEST_MAIN(tst_StrelPrintDialog)
#include "tst_StrelPrintDialog.moc"
