#include "Dablo/DabloDeviceDialog.h"
#include "Support/StopRequestCounter.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// The labels in the order the sheet makes them: background, message, instrument, arrow,
// target.
QList<QLabel*> Labels(DabloDeviceDialog& sheet)
{
    return sheet.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// Turns the event loop for the update timer's ticks (500 ms each).
void Ticks(int count)
{
    QTest::qWait(count * 500 + 100);
}

} // namespace

// The dial sheet: which picture and arrow it shows for a position, when the pictures follow the
// dial, and that its Abort and Escape ask to stop.
class tst_DabloDeviceDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indices_data()
    {
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("actual");
        QTest::addColumn<bool>("white");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("arrow");
        QTest::newRow("white at calibration") << 1 << 3 << true << 3 << 4;
        QTest::newRow("black at ambient") << 1 << 3 << false << 7 << 4;
        QTest::newRow("there") << 2 << 2 << true << 2 << 6;
        QTest::newRow("down from above") << 0 << 2 << true << 2 << 5;
        QTest::newRow("calibration from below") << 1 << 0 << true << 0 << 0;
        QTest::newRow("projector from below") << 2 << 1 << true << 1 << 1;
        QTest::newRow("ambient from below") << 3 << 0 << false << 4 << 2;
        QTest::newRow("projector from above") << 2 << 3 << true << 3 << 3;
        QTest::newRow("an error code") << 1 << -1998 << true << 8 << 6;
        QTest::newRow("no target") << -1 << 1 << true << 1 << 6;
    }

    void indices()
    {
        QFETCH(int, expected);
        QFETCH(int, actual);
        QFETCH(bool, white);
        QFETCH(int, picture);
        QFETCH(int, arrow);
        QCOMPARE(DabloDeviceDialog::CalcDeviceImageIndex(actual, white), picture);
        QCOMPARE(DabloDeviceDialog::CalcArrowImageIndex(expected, actual), arrow);
    }

    // The circle shows at once; the picture and the arrow at the second tick, once the dial has
    // stayed.
    void picturesFollowTheDial()
    {
        QWidget window;
        DabloDeviceDialog sheet(&window, true);
        sheet.show();
        const QList<QLabel*> labels = Labels(sheet);
        QLabel* instrument = labels[2];
        QLabel* arrow = labels[3];
        QLabel* target = labels[4];
        const QImage calibration = instrument->pixmap().toImage();
        sheet.StartDeviceUpdateTimer();
        sheet.AdjustAllImages(1, 3);
        QVERIFY(target->isVisible());
        QCOMPARE(target->geometry(), QRect(63, 212, 40, 40));
        QVERIFY(!arrow->isVisible());
        Ticks(2);
        QVERIFY(arrow->isVisible());
        QVERIFY(instrument->pixmap().toImage() != calibration);
        // Turned to the target: the arrow goes at the next stable tick.
        sheet.AdjustAllImages(1, 1);
        Ticks(2);
        QVERIFY(!arrow->isVisible());
        QCOMPARE(instrument->pixmap().toImage(), calibration);
        // Two positions within one tick leave the old picture.
        sheet.AdjustAllImages(1, 2);
        QTest::qWait(100);
        sheet.AdjustAllImages(1, 3);
        QTest::qWait(450);
        QCOMPARE(instrument->pixmap().toImage(), calibration);
        // No position (an SDK error): no picture, no arrow.
        sheet.AdjustAllImages(1, -1998);
        Ticks(2);
        QVERIFY(instrument->pixmap().isNull());
        QVERIFY(!arrow->isVisible());
    }

    void messages()
    {
        QWidget window;
        DabloDeviceDialog sheet(&window, false);
        QLabel* message = Labels(sheet)[1];
        sheet.AdjustMessage(DabloDeviceDialog::TurnToProjector);
        QCOMPARE(message->text(),
            "Turn your Dablo dial to the projector position, and press the Dablo button");
        sheet.AdjustMessage(DabloDeviceDialog::Msg(0));
        QCOMPARE(message->text(), QString());
        auto* bar = sheet.findChild<QProgressBar*>();
        sheet.StartProgressTimer();
        QTRY_VERIFY(bar->value() > bar->minimum());
        sheet.StopProgressTimer();
        QVERIFY(bar->value() <= bar->minimum());
    }

    void abortAndEscapeAskToStop_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Abort") << false;
        QTest::newRow("Escape") << true;
    }

    void abortAndEscapeAskToStop()
    {
        QFETCH(bool, escape);
        QuillonTest::StopRequestCounter window;
        auto* sheet = new DabloDeviceDialog(&window, true);
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        if (escape)
            QTest::keyClick(sheet, Qt::Key_Escape);
        else
            QTest::mouseClick(sheet->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_COMPARE(window.stopRequests, 1);
        QVERIFY(!sheet->isVisible());
    }
};

QTEST_MAIN(tst_DabloDeviceDialog)
#include "tst_DabloDeviceDialog.moc"
