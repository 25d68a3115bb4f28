/*
 * Checks the device strip's size, painting, selection, context menu, tool tips and pictures. For
 * each test function and data row, init builds a new manager and an empty strip, and List fills
 * the manager and tells the strip. A tile is 96 pixels wide, so the mouse positions choose tiles
 * by x / 96: 10 lies on tile 0, 100 on tile 1 and 230 on tile 2. The current index is settled
 * during painting or by a press, and tests that listen for its signal connect before that.
 */
#include "Core/DeviceManager.h"
#include "Core/ResourcePaths.h"
#include "Gui/DeviceListWidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

namespace {
// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Returning false lets the event go on to the widget, so that counting does not change what is
    // painted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// The strip over made-up entries: Vesk, Travo, Travo with Orvo, Dablo, Strel, Glimo in this
// order, described "Dev TYPE #N" with the path /USB/Nyvel_N.
class tst_DeviceListWidget : public QObject
{
    Q_OBJECT

private:
    // Declared before the strip so that it is destroyed after it; the strip is given a plain
    // pointer to the manager.
    std::unique_ptr<DeviceManager> mManager;
    std::unique_ptr<DeviceListWidget> mStrip;

    // Adds entries to those already there. The manager is empty after init, so the count equals
    // the number of tiles. DeviceEvent comes last because the strip has to take up the finished
    // list.
    void List(int count)
    {
        for (int i = 0; i < count; ++i)
            mManager->AddArtificialDevice();
        mStrip->DeviceEvent();
    }

private slots:

    void init()
    {
        mManager = std::make_unique<DeviceManager>();
        mStrip = std::make_unique<DeviceListWidget>(mManager.get(), nullptr);
        mStrip->DeviceEvent();
    }

    void cleanup()
    {
        // The strip goes first, while the manager it points to still exists.
        mStrip.reset();
        mManager.reset();
    }

    void emptyStripSaysSoAndPaintsOnce()
    {
        // The empty strip keeps the width of three tiles, 3 * 96 = 288, which leaves room for its
        // text.
        QCOMPARE(mStrip->size(), QSize(288, 108));
        // Connected before the strip is shown, so that the signal sent with the first paint is not
        // missed.
        QSignalSpy index(mStrip.get(), &DeviceListWidget::currentIndexChanged);
        PaintCounter counter;
        mStrip->installEventFilter(&counter);
        mStrip->show();
        QVERIFY(QTest::qWaitForWindowExposed(mStrip.get()));
        // Gives a strip that requests a new paint from within its painting the time to show it:
        // the counter would climb with the rounds and pass the limit of 2 below.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(counter.paints >= 1);
        QVERIFY2(counter.paints <= 2, qPrintable(QString::number(counter.paints)));
        QVERIFY(!index.isEmpty());
        QCOMPARE(index.last().at(0).toInt(), -1);
        QCOMPARE(mStrip->currentIndex(), -1);

        // The text is gray on the left half of the empty strip.
        const QImage image = mStrip->grab().toImage();
        bool gray = false;
        // Searches a field of 140 by 30 pixels and stops at the first gray one; a single pixel is
        // enough.
        for (int x = 10; x < 150 && !gray; ++x) {
            for (int y = 40; y < 70 && !gray; ++y) {
                const QColor c = image.pixelColor(x, y);
                const int spread = std::max({ c.red(), c.green(), c.blue() })
                    - std::min({ c.red(), c.green(), c.blue() });
                // Gray means opaque, nearly equal channels and medium brightness. A pixel of 128,
                // 128, 128 has a spread of 0 and a value of 128 and passes; white fails with its
                // value of 255, and 180, 100, 100 with its spread of 80.
                gray = c.alpha() == 255 && spread < 12 && c.value() > 100 && c.value() < 200;
            }
        }
        QVERIFY(gray);
    }

    void firstPaintSelectsLastTile()
    {
        List(2);
        QCOMPARE(mStrip->size(), QSize(192, 108));
        QSignalSpy index(mStrip.get(), &DeviceListWidget::currentIndexChanged);
        // grab renders the strip without showing it. That paint makes the selection, so the index
        // is read only afterwards.
        mStrip->grab();
        QCOMPARE(mStrip->currentIndex(), 1);
        QCOMPARE(index.last().at(0).toInt(), 1);
    }

    void pressesSelectTheTileUnderThePointer()
    {
        List(3);
        QList<QString> order;
        connect(mStrip.get(), &DeviceListWidget::currentIndexChanged, this,
            [&order](int index) { order << QStringLiteral("index %1").arg(index); });
        connect(mStrip.get(), &DeviceListWidget::DoubleClick, this,
            [&order] { order << QStringLiteral("double click"); });

        QTest::mousePress(mStrip.get(), Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(mStrip->currentIndex(), 1);
        // The middle button must leave the selection alone, although it is pressed over tile 0;
        // the right button at the same point then moves it.
        QTest::mousePress(mStrip.get(), Qt::MiddleButton, {}, QPoint(10, 50));
        QCOMPARE(mStrip->currentIndex(), 1);
        QTest::mousePress(mStrip.get(), Qt::RightButton, {}, QPoint(10, 50));
        QCOMPARE(mStrip->currentIndex(), 0);

        order.clear();
        QTest::mouseDClick(mStrip.get(), Qt::LeftButton, {}, QPoint(230, 50));
        QCOMPARE(mStrip->currentIndex(), 2);
        // Only the last two records count, so index signals sent earlier in the same click do not
        // matter. The index has to come before the double click, so that a receiver finds the new
        // tile selected.
        QCOMPARE(order.mid(order.size() - 2),
            QList<QString>({ QStringLiteral("index 2"), QStringLiteral("double click") }));
    }

    void contextMenuShowsTheEnabledActions()
    {
        List(2);
        QAction start(QStringLiteral("Start Test"));
        QAction restore(QStringLiteral("Emergency Restore"));
        restore.setEnabled(false);
        mStrip->addActions({ &start, &restore });

        QStringList shown;
        // Has to be queued before the menu is requested, because that call blocks while the menu
        // is open. The timer fires inside the menu's event loop, notes the texts and closes the
        // menu, which lets the call return.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    shown << a->text();
                menu->close();
            }
        });
        mStrip->customContextMenuRequested(QPoint(10, 50));
        QCOMPARE(mStrip->currentIndex(), 0);
        QCOMPARE(shown, QStringList({ QStringLiteral("Start Test") }));

        // With every action disabled no menu opens (exec would block until closed).
        start.setEnabled(false);
        mStrip->customContextMenuRequested(QPoint(100, 50));
        // The selection moves to the tile under the pointer even when no menu follows.
        QCOMPARE(mStrip->currentIndex(), 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void toolTips_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("text");
        // The made-up types start at 2 for entry 0, so tile 1 shows type 3 with number 1.
        QTest::newRow("second tile")
            << true << QPoint(100, 20) << QStringLiteral("Dev 3 #1\n/USB/Nyvel_1");
        QTest::newRow("first tile")
            << true << QPoint(5, 90) << QStringLiteral("Dev 2 #0\n/USB/Nyvel_0");
        // The point is still inside the strip, which is 108 high, but below the part that gives a
        // tool tip; the row above gets one at y = 90.
        QTest::newRow("bottom of a tile") << true << QPoint(100, 100) << QString();
        QTest::newRow("switched off") << false << QPoint(100, 20) << QString();
    }

    void toolTips()
    {
        QFETCH(bool, enabled);
        QFETCH(QPoint, pos);
        QFETCH(QString, text);
        List(3);
        mStrip->show();
        QVERIFY(QTest::qWaitForWindowExposed(mStrip.get()));
        // There is one tool tip for the whole application, so a tip left from an earlier row would
        // be read as this row's result.
        QToolTip::hideText();
        mStrip->SetEnableToolTip(enabled);
        // The move is built by hand and delivered directly, which makes the result independent of
        // where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(mStrip->mapToGlobal(pos)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mStrip.get(), &move);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), text);
        QToolTip::hideText();
    }

    void tilePictures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Orvo") << 1 << "DL_Orvo2.png";
        QTest::newRow("Vesk") << 2 << "DL_Orvo2.png";
        QTest::newRow("Travo") << 3 << "DL_Travo2.png";
        QTest::newRow("Travo with Orvo") << 4 << "DL_Travo2_Orvo2.png";
        QTest::newRow("Dablo") << 5 << "DL_DabloBlack.png";
        QTest::newRow("Strel") << 6 << "DL_Strel.png";
        QTest::newRow("Glimo") << 7 << "DL_Glimo2.png";
        QTest::newRow("Orvo3") << 8 << "DL_Orvo3.png";
        QTest::newRow("Travo3") << 10 << "DL_Travo2.png";
        QTest::newRow("Travo3 with Orvo3") << 11 << "DL_Travo2_Orvo2.png";
        // A type without a picture, marked by the empty name.
        QTest::newRow("type 9") << 9 << "";
    }

    void tilePictures()
    {
        QFETCH(int, type);
        QFETCH(QString, picture);
        // Filled with red so that a pixmap left untouched can be told from one that was replaced
        // or cleared. For a type without a picture GetPixmap has to leave it as it was.
        QPixmap before(4, 4);
        before.fill(Qt::red);
        QPixmap pixmap = before;
        mStrip->GetPixmap(type, pixmap);
        if (picture.isEmpty()) {
            QCOMPARE(pixmap.toImage(), before.toImage());
        } else {
            const QImage expected(ImagePath(picture));
            QVERIFY2(!expected.isNull(), qPrintable(picture));
            // Images of different pixel formats compare unequal even with the same colours, so the
            // pixmap's image is first brought to the format of the file.
            QCOMPARE(pixmap.toImage().convertToFormat(expected.format()), expected);
        }
    }
};

QTEST_MAIN(tst_DeviceListWidget)
#include "tst_DeviceListWidget.moc"
