#include "Orvo3/Orvo3Dialog.h"
#include "Orvo3/Orvo3DialogUIHelper.h"
#include "Tests/TestWait.h"

#include "Support/WindowFinder.h"
#include <QLabel>
#include <QPushButton>

#include <QTest>

namespace {

// Stands in for the main window: counts the custom events the sheet posts to it.
class Receiver : public QWidget
{
public:
    QList<int> events;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User)
            events << e->type();
        return QWidget::event(e);
    }
};

QList<int> sCalls;

void Record(int event, void*)
{
    sCalls << event;
}

} // namespace

class tst_Orvo3Dialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { sCalls.clear(); }

    // Abort, Continue and Skip where the sheet keeps them; only Abort shows at first.
    void look()
    {
        Orvo3Dialog dialog(nullptr);
        dialog.show();
        auto* abort = QuillonTest::WindowFinder::Button(dialog, "Abort");
        auto* next = QuillonTest::WindowFinder::Button(dialog, "Continue");
        auto* skip = QuillonTest::WindowFinder::Button(dialog, "Skip");
        QVERIFY(abort && next && skip);
        QCOMPARE(skip->geometry(), QRect(130, 332, 170, 32));
        QCOMPARE(next->geometry(), QRect(320, 332, 170, 32));
        QCOMPARE(abort->geometry(), QRect(510, 332, 170, 32));
        QVERIFY(abort->isVisible() && !next->isVisible() && !skip->isVisible());
        QVERIFY(!skip->isDefault());
        // Disabling the hidden Skip shows it greyed.
        dialog.SetEnableSkipButton(false);
        QVERIFY(skip->isVisible() && !skip->isEnabled());
        dialog.SetVisibleSkipButton(false);
        QVERIFY(!skip->isVisible());
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("posted");
        QTest::addColumn<int>("event");
        QTest::newRow("abort") << "Abort" << 1005 << 0;
        QTest::newRow("continue") << "Continue" << 1006 << 1;
        QTest::newRow("skip") << "Skip" << 1007 << 2;
    }

    // Each button posts its notice to the window and reaches the test's callback once, also
    // when the test set its callback twice; Continue is recorded into the test's wait.
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, posted);
        QFETCH(int, event);
        Receiver window;
        window.show();
        Orvo3DialogUIHelper helper;
        helper.CreateDlg(&window, "Ambient light measuring head", "orvo-3-tubus.png", 60);
        helper.SetCallbackFunction(&Record, nullptr);
        helper.SetCallbackFunction(&Record, nullptr);
        helper.SetEnableContinueButton(true);
        helper.SetVisibleSkipButton(true);
        auto* dialog = window.findChild<Orvo3Dialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Ambient light measuring head"));
        QCOMPARE(helper.GetProgressMaxValue(), 60);
        QTest::mouseClick(QuillonTest::WindowFinder::Button(*dialog, button), Qt::LeftButton);
        QTRY_COMPARE(window.events, QList<int>({ posted }));
        QCOMPARE(sCalls, QList<int>({ event }));
        QCOMPARE(helper.GetWait()->Peek().continuePressed, event == 1);
    }

    void pictureShows()
    {
        Orvo3Dialog dialog(nullptr);
        dialog.SetHelpImage("orvo-3-white-cal.png");
        bool shown = false;
        for (auto* label : dialog.findChildren<QLabel*>())
            shown = shown
                || (label->geometry() == QRect(20, 20, 280, 310) && !label->pixmap().isNull());
        QVERIFY(shown);
    }
};

QTEST_MAIN(tst_Orvo3Dialog)
#include "tst_Orvo3Dialog.moc"
