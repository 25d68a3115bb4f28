// The image button shows the picture of its state and clicks like a push button.
#include "Core/ResourcePaths.h"
#include "Gui/XBitmapButton.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

// Each test works on a fresh window and button from init(). The picture is read back from the
// palette by Shown(), and mouse input comes in two ways: QTest::mouseMove() where the button must
// really be entered or left, Send() where an event goes straight to the button.
class tst_XBitmapButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void press_data();
    void press();
    void hover();
    void disabledWhileOver();
    void disabledAtConstruction();
    void imageBaseAndMissingPictures();

private:
    // Which of the four pictures the button shows ("Up", "Over", "Down", "Disabled"), or "".
    static QString Shown(const XBitmapButton& button);
    static void Send(
        XBitmapButton& target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button);
    QString Shown() const { return Shown(*mButton); }
    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
    {
        Send(*mButton, type, pos, button);
    }

    QWidget* mWindow = nullptr;
    XBitmapButton* mButton = nullptr;
};

void tst_XBitmapButton::initTestCase() { }

void tst_XBitmapButton::init()
{
    mWindow = new QWidget;
    mWindow->resize(200, 100);
    mButton = new XBitmapButton(mWindow, "buttonStart");
    // The button covers x 77 to 115 and y 40 to 66 of the window; the mouse positions in the tests
    // depend on this.
    mButton->setGeometry(77, 40, 39, 27);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    // Parks the mouse off the button, so that a test starts from "Up" and not from "Over".
    QTest::mouseMove(mWindow, QPoint(5, 5));
}

void tst_XBitmapButton::cleanup()
{
    delete mWindow;
}

QString tst_XBitmapButton::Shown(const XBitmapButton& button)
{
    // The picture is expected as the texture of the background brush; a brush without a texture
    // gives a null image.
    const QImage shown = button.palette().brush(button.backgroundRole()).texture().toImage();
    for (const char* state : { "Up", "Over", "Down", "Disabled" }) {
        const QImage picture(ImagePath(QStringLiteral("buttonStart%1.png").arg(state)));
        // Images of different formats do not compare equal, hence the conversion. The null check
        // matters when a picture file is missing: two null images are equal, and an empty button
        // would pass for that state.
        if (!shown.isNull() && shown.convertToFormat(picture.format()) == picture)
            return QLatin1String(state);
    }
    return QString();
}

void tst_XBitmapButton::Send(
    XBitmapButton& target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    // As in Qt's own events, buttons() holds what is still down after the event, so a release has
    // none, and a move names no button as its cause.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), QPointF(target.mapToGlobal(pos)),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // sendEvent() returns after the button has handled the event, so Shown() can be compared
    // without waiting.
    QCoreApplication::sendEvent(&target, &event);
}

void tst_XBitmapButton::press_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QString>("afterPress");
    QTest::addColumn<QString>("afterMove");
    QTest::addColumn<int>("clicks");

    // Both points count from the button's corner. With a width of 39, x 20 is inside and x 60 is
    // outside; y 13 fits the height of 27 in both.
    const QPoint inside(20, 13);
    const QPoint outside(60, 13);
    QTest::newRow("left click") << int(Qt::LeftButton) << inside << "Down"
                                << "Down" << 1;
    QTest::newRow("left, dragged out") << int(Qt::LeftButton) << outside << "Down"
                                       << "Up" << 0;
    // The right button changes nothing when pressed, but a move with it held shows "Down"; still
    // no click follows.
    QTest::newRow("right click") << int(Qt::RightButton) << inside << "Up"
                                 << "Down" << 0;
}

void tst_XBitmapButton::press()
{
    QFETCH(int, button);
    QFETCH(QPoint, moveTo);
    QFETCH(QString, afterPress);
    QFETCH(QString, afterMove);
    QFETCH(int, clicks);

    QSignalSpy clicked(mButton, &XBitmapButton::clicked);
    QCOMPARE(Shown(), QStringLiteral("Up"));
    Send(QEvent::MouseButtonPress, QPoint(20, 13), Qt::MouseButton(button));
    QCOMPARE(Shown(), afterPress);
    Send(QEvent::MouseMove, moveTo, Qt::MouseButton(button));
    QCOMPARE(Shown(), afterMove);
    Send(QEvent::MouseButtonRelease, moveTo, Qt::MouseButton(button));
    // "Over" is expected in all rows, also after the release at (60, 13).
    QCOMPARE(Shown(), QStringLiteral("Over"));
    QCOMPARE(clicked.count(), clicks);
}

void tst_XBitmapButton::hover()
{
    // (90, 50) in the window is (13, 10) in the button. The enter event comes through the event
    // loop, hence the waiting check before the picture is compared.
    QTest::mouseMove(mWindow, QPoint(90, 50));
    QTRY_VERIFY(mButton->underMouse());
    QCOMPARE(Shown(), QStringLiteral("Over"));
    QTest::mouseMove(mWindow, QPoint(180, 90));
    QTRY_VERIFY(!mButton->underMouse());
    QCOMPARE(Shown(), QStringLiteral("Up"));
}

void tst_XBitmapButton::disabledWhileOver()
{
    QTest::mouseMove(mWindow, QPoint(90, 50));
    QTRY_VERIFY(mButton->underMouse());
    QSignalSpy clicked(mButton, &XBitmapButton::clicked);

    mButton->setEnabled(false);
    QCOMPARE(Shown(), QStringLiteral("Disabled"));
    // A disabled button ignores the mouse.
    Send(QEvent::MouseButtonPress, QPoint(20, 13), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(20, 13), Qt::LeftButton);
    QCOMPARE(Shown(), QStringLiteral("Disabled"));
    QCOMPARE(clicked.count(), 0);

    // The mouse still rests on the button, since Send() does not move it, so enabling must lead
    // back to "Over" and not to "Up".
    mButton->setEnabled(true);
    QCOMPARE(Shown(), QStringLiteral("Over"));
}

void tst_XBitmapButton::disabledAtConstruction()
{
    // The button takes the disabled state from its parent; setEnabled() is not called on it, so
    // the picture must be right from the start.
    mWindow->setEnabled(false);
    const XBitmapButton button(mWindow, "buttonStart");
    QCOMPARE(Shown(button), QStringLiteral("Disabled"));
}

void tst_XBitmapButton::imageBaseAndMissingPictures()
{
    // The emission dialog's Continue button borrows the Start pictures by image base.
    XBitmapButton borrowed(mWindow, "buttonContinue", "buttonStart");
    QCOMPARE(borrowed.objectName(), QStringLiteral("buttonContinue"));
    QCOMPARE(Shown(borrowed), QStringLiteral("Up"));

    // Without pictures the button shows nothing but still clicks.
    XBitmapButton bare(mWindow, "buttonWithoutPictures");
    bare.setGeometry(0, 0, 30, 20);
    QSignalSpy clicked(&bare, &XBitmapButton::clicked);
    // Shown() returns "" for an unknown picture too, so the brush itself is checked.
    QCOMPARE(bare.palette().brush(bare.backgroundRole()).style(), Qt::NoBrush);
    Send(bare, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    Send(bare, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_XBitmapButton)
#include "tst_XBitmapButton.moc"
