/*
 * Checks the message box and the sheet through which a worker thread asks with it. A WorkerCall
 * runs KorvelMessageBoxSheet::Ask on the worker; the function given to Ask is run on the GUI
 * thread and opens the box, while the worker waits for the answer. The test body, itself on the
 * GUI thread, waits for the box, clicks or closes it and then calls WaitFinished. The worker
 * writes the answer, so it is read only after that. The tests of width and caution mark build a
 * KorvelMessageBox directly.
 */
#include "Core/ResourcePaths.h"
#include "Gui/KorvelMessageBox.h"
#include "Gui/KorvelMessageBoxSheet.h"
#include "Support/MessageBoxAnswerer.h"
#include "Support/WorkerCall.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using QuillonTest::MessageBoxAnswerer;

class tst_KorvelMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheetAnswers_data();
    void sheetAnswers();
    void parentFromTheGuiThread();
    void closeAllLeavesEveryBoxUnanswered_data();
    void closeAllLeavesEveryBoxUnanswered();
    void showOpeningNoBoxAnswersAtOnce();
    void minimumWidth_data();
    void minimumWidth();
    void cautionMark_data();
    void cautionMark();
};

void tst_KorvelMessageBox::sheetAnswers_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    const QStringList yesNo { "No", "Yes" };
    // Qt's standard buttons carry an ampersand for their shortcut, while ShowQuestion shows the
    // texts it is given.
    const QStringList standardYesNo { "&No", "&Yes" };
    // The answers are the values of QMessageBox's standard buttons: 0x400 for Ok, 0x4000 for Yes
    // and 0x10000 for No.
    QTest::newRow("ShowOk") << "ShowOk" << QStringList { "OK" } << "OK"
                            << "OK" << 0x400;
    QTest::newRow("ShowQuestion yes") << "ShowQuestion" << yesNo << "Yes"
                                      << "Yes" << 0x4000;
    QTest::newRow("ShowQuestion no") << "ShowQuestion" << yesNo << "Yes"
                                     << "No" << 0x10000;
    QTest::newRow("Show yes") << "Show" << standardYesNo << "&Yes"
                              << "&Yes" << 0x4000;
    QTest::newRow("Show no") << "Show" << standardYesNo << "&Yes"
                             << "&No" << 0x10000;
}

// The box is asked for from a worker thread and answered with the mouse on the GUI thread.
void tst_KorvelMessageBox::sheetAnswers()
{
    QFETCH(QString, slot);
    QFETCH(QStringList, buttons);
    QFETCH(QString, click);
    // Neither a button nor 0, the value for no answer, so a result that was not written can be
    // told from both.
    int answer = -1;
    QuillonTest::WorkerCall worker([&] {
        answer = KorvelMessageBoxSheet::Ask([&](KorvelMessageBoxSheet& sheet, QWidget* parent) {
            if (slot == "ShowOk")
                sheet.ShowOk(parent, "Title", "Text");
            else if (slot == "ShowQuestion")
                sheet.ShowQuestion(parent, "Title", "Text", "Yes", "No");
            else
                sheet.Show(
                    parent, "Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        });
    });
    QMessageBox* box = MessageBoxAnswerer::WaitForBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Title"));
    QCOMPARE(box->informativeText(), QStringLiteral("Text"));
    // The title goes into the box's main text and the text below it, so the window title stays
    // empty.
    QVERIFY(box->windowTitle().isEmpty());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QStringList texts = MessageBoxAnswerer::ButtonTexts(*box);
    // The order of the buttons depends on the platform. Sorting makes the list comparable with the
    // expected ones, which are in alphabetical order.
    texts.sort();
    QCOMPARE(texts, buttons);
    QVERIFY(box->defaultButton());
    QTEST(box->defaultButton()->text(), "defaultButton");
    // Watches for the deletion. The check at the end does not poll: the box must already be
    // deleted when Ask returns to the worker.
    QPointer<QMessageBox> watched(box);
    QVERIFY(MessageBoxAnswerer::Click(click));
    QVERIFY(worker.WaitFinished());
    QTEST(answer, "answer");
    QVERIFY2(watched.isNull(), "the box is gone when the worker goes on");
}

// The box's parent is the window active when the box is made on the GUI thread, never one
// that a worker saw earlier and that may be gone by then.
void tst_KorvelMessageBox::parentFromTheGuiThread()
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    // The window system may activate the window with a delay. The worker starts only afterwards,
    // so that the box finds an active window.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    // The function given to Ask fills these in on the GUI thread, the same thread that reads them
    // below, so they can be read while the worker still waits.
    QThread* shownOn = nullptr;
    QWidget* parentGiven = nullptr;
    QWidget* activeThen = nullptr;
    QuillonTest::WorkerCall worker([&] {
        KorvelMessageBoxSheet::Ask([&](KorvelMessageBoxSheet& sheet, QWidget* parent) {
            shownOn = QThread::currentThread();
            parentGiven = parent;
            activeThen = QApplication::activeWindow();
            sheet.ShowOk(parent, "Title", "Text");
        });
    });
    QMessageBox* box = MessageBoxAnswerer::WaitForBox();
    QVERIFY(box);
    QCOMPARE(shownOn, QCoreApplication::instance()->thread());
    QCOMPARE(parentGiven, activeThen);
    QCOMPARE(box->parentWidget(), &window);
    QVERIFY(MessageBoxAnswerer::Click("OK"));
    QVERIFY(worker.WaitFinished());
}

void tst_KorvelMessageBox::closeAllLeavesEveryBoxUnanswered_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("box of the active window") << true;
    QTest::newRow("box without a parent") << false;
}

// Closing every box lets each asker go with no answer, also one whose box has no parent
// because no window was active.
void tst_KorvelMessageBox::closeAllLeavesEveryBoxUnanswered()
{
    QFETCH(bool, active);
    QWidget window;
    if (active) {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Covers both rows: the window has to be active in one, and in the other no window at all,
    // which may take a moment when an earlier one has just gone.
    QTRY_COMPARE(QApplication::activeWindow(), active ? &window : nullptr);
    int answer = -1;
    QuillonTest::WorkerCall worker([&] {
        answer = KorvelMessageBoxSheet::Ask([](KorvelMessageBoxSheet& sheet, QWidget* parent) {
            sheet.Show(
                parent, "Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        });
    });
    // Held by QPointer because closing deletes the box, and the last line has to see that.
    const QPointer<QMessageBox> box = MessageBoxAnswerer::WaitForBox();
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), active ? &window : nullptr);
    KorvelMessageBoxSheet::CloseAll();
    QVERIFY(worker.WaitFinished());
    // 0 stands for no answer. Had Ask not returned, the value would still be -1.
    QCOMPARE(answer, 0);
    QTRY_VERIFY(box.isNull());
}

// An asker that stopped opens no box and gets no answer, at once.
void tst_KorvelMessageBox::showOpeningNoBoxAnswersAtOnce()
{
    // Keeps the sheet reachable, so that a worker that still waits can be released further down.
    KorvelMessageBoxSheet* asked = nullptr;
    int answer = -1;
    QuillonTest::WorkerCall worker([&] {
        answer = KorvelMessageBoxSheet::Ask(
            [&](KorvelMessageBoxSheet& sheet, QWidget*) { asked = &sheet; });
    });
    // Kept in a variable instead of being verified at once: a failing QVERIFY leaves the function,
    // and the worker would still be waiting. The block below first gives it a box and closes that,
    // and only then is the result judged.
    const bool answered = worker.WaitFinished();
    if (!answered && asked) {
        // A box to close, so that the worker goes.
        asked->ShowOk(nullptr, "Title", "Text");
        KorvelMessageBoxSheet::CloseAll();
    }
    QVERIFY(answered);
    QCOMPARE(answer, 0);
}

void tst_KorvelMessageBox::minimumWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("newIcon");
    QTest::newRow("short") << "Ok." << false;
    // 12 times 39 characters make 468, far too many for one line in a box narrower than 1000
    // pixels.
    QTest::newRow("long") << QString("The instrument did not answer in time. ").repeated(12)
                          << false;
    QTest::newRow("icon set again") << "Ok." << true;
}

void tst_KorvelMessageBox::minimumWidth()
{
    QFETCH(QString, text);
    KorvelMessageBox box(nullptr, "Title", text, QMessageBox::Ok, QMessageBox::Ok, false);
    QFETCH(bool, newIcon);
    // Setting an icon after construction must not undo the minimum width.
    if (newIcon) {
        QPixmap icon(16, 16);
        icon.fill(Qt::green);
        box.SetIconPixmap(icon, true);
    }
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(
        box.width() >= KorvelMessageBox::MinimumWidth, qPrintable(QString::number(box.width())));
    QVERIFY2(box.width() < 1000, "a long text wraps");
}

void tst_KorvelMessageBox::cautionMark_data()
{
    QTest::addColumn<bool>("caution");
    QTest::newRow("plain") << false;
    QTest::newRow("caution") << true;
}

void tst_KorvelMessageBox::cautionMark()
{
    QFETCH(bool, caution);
    QTemporaryDir dir;
    // Builds a small resources folder with the two file names the box loads. The pictures are
    // plain blue and plain red, so the colour of one pixel tells which of them lies there.
    QVERIFY(QDir(dir.path()).mkpath("Images"));
    QImage icon(128, 128, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    QVERIFY(icon.save(dir.filePath("Images/ApplicationIcon.png")));
    QImage mark(16, 16, QImage::Format_RGB32);
    mark.fill(Qt::red);
    QVERIFY(mark.save(dir.filePath("Images/AlertCautionIcon.png")));
    // The override has to be in force while the constructor loads the pictures. It is taken back
    // right after, before a check can fail and leave the function, because the folder is deleted
    // at its end.
    OverrideResourcesFolder(dir.path());
    KorvelMessageBox box(nullptr, "Title", "Text", QMessageBox::Ok, QMessageBox::Ok, caution);
    OverrideResourcesFolder(QString());
    const QImage shown = box.iconPixmap().toImage();
    // The application icon was saved with 128 by 128 pixels, so this also checks that it is
    // scaled.
    QCOMPARE(shown.size(), QSize(KorvelMessageBox::IconSize, KorvelMessageBox::IconSize));
    // The caution mark belongs in the top left corner, over the icon: with caution the pixel at 2,
    // 2 is red, while the one at 40, 40 stays blue in both rows.
    QCOMPARE(QColor(shown.pixel(2, 2)), caution ? QColor(Qt::red) : QColor(Qt::blue));
    QCOMPARE(QColor(shown.pixel(40, 40)), QColor(Qt::blue));
}

QTEST_MAIN(tst_KorvelMessageBox)
#include "tst_KorvelMessageBox.moc"
