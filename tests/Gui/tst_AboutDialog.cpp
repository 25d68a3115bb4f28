// The About box takes the size of its picture and closes on a click or Escape.
#include "Gui/AboutDialog.h"

#include <QDir>
#include <QPointer>
#include <QtTest>

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closes_data();
    void closes();
};

void tst_AboutDialog::initTestCase() { }

void tst_AboutDialog::closes_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("click") << true;
    QTest::newRow("Escape") << false;
}

void tst_AboutDialog::closes()
{
    QFETCH(bool, click);
    // QPointer turns null when the dialog is destroyed, which lets the last check see the
    // deletion.
    QPointer<AboutDialog> about = new AboutDialog(nullptr, Qt::WindowFlags());
    // Without this attribute closing would only hide the dialog, and the final wait would time
    // out.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));

    const QSize picture = AboutDialog::GetBackgroundImage().size();
    QVERIFY(!picture.isEmpty());
    QCOMPARE(about->size(), picture);
    // Minimum and maximum both equal to the picture mean that the user cannot resize the box.
    QCOMPARE(about->minimumSize(), picture);
    QCOMPARE(about->maximumSize(), picture);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Quillon"));

    if (click)
        QTest::mouseClick(about, Qt::LeftButton, Qt::NoModifier, QPoint(40, 300));
    else
        QTest::keyClick(about, Qt::Key_Escape);
    // The deletion is deferred to the event loop, hence the repeated check.
    QTRY_VERIFY(about.isNull());
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
