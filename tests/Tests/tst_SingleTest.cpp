/*
 * Tests how a scripted test runs its steps and reports them. Steps are added with Then,
 * CreateTests is called once, ExecuteStep runs one by index, and GetLastTestResult returns the
 * last verdict with a user and a developer text. The cases cover how the texts are put together
 * and indented, how exceptions and bad indices become failures, and how Skip and Abort act on the
 * following step. The last case asks for message boxes from a worker thread and answers them on
 * the GUI thread.
 */
#include "Support/MessageBoxAnswerer.h"
#include "Support/ScriptedTest.h"
#include "Support/WorkerCall.h"
#include "Tests/CheckerException.h"
#include "Tests/TestWait.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

using QuillonTest::MessageBoxAnswerer;
using QuillonTest::ScriptedTest;

class tst_SingleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepTexts_data();
    void stepTexts();
    void exceptionsInSteps_data();
    void exceptionsInSteps();
    void indexOutOfRange_data();
    void indexOutOfRange();
    void skipRunsNothingOnce();
    void nextStepLowersAborting();
    void abortStopsTheWaitForGood();
    void logIndentation_data();
    void logIndentation();
    void boxesOnTheGuiThread_data();
    void boxesOnTheGuiThread();
};

using Pieces = QList<QPair<QString, QString>>;

void tst_SingleTest::stepTexts_data()
{
    // The first pair goes to SetTitleString and the others to AppendStepString, each as user text
    // and developer text.
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<int>("verdict"); // -1: no AppendStepResult
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("developer");
    QTest::newRow("title and verdict")
        << Pieces { { "Lamp", "Lamp check" } } << 1 << "  Lamp: Successful\n"
        << "  Lamp check: Successful\n";
    // The fallback works for each piece on its own: the title T and the appended x both reach the
    // developer text.
    QTest::newRow("user text stands for an empty developer text")
        << Pieces { { "T", "" }, { " x", "" } } << -1 << "  T x\n"
        << "  T x\n";
    // There is no fallback the other way: an empty user text adds nothing, so y=3 shows up for the
    // developer only.
    QTest::newRow("developer text only")
        << Pieces { { "T", "T" }, { "", " y=3" } } << 0 << "  T: Fail\n"
        << "  T y=3: Fail\n";
    // Every line of the text gets its own indentation, and the verdict follows the last line.
    QTest::newRow("line breaks stay")
        << Pieces { { "T", "" }, { "\nsecond", "\nline 2" } } << 1 << "  T\n  second: Successful\n"
        << "  T\n  line 2: Successful\n";
}

void tst_SingleTest::stepTexts()
{
    QFETCH(Pieces, pieces);
    QFETCH(int, verdict);
    ScriptedTest test("Test", nullptr);
    test.Then([&](ScriptedTest& t) {
        t.SetTitleString(pieces.first().first, pieces.first().second);
        for (int i = 1; i < pieces.size(); ++i)
            t.AppendStepString(pieces[i].first, pieces[i].second);
        if (verdict >= 0)
            t.AppendStepResult(verdict == 1);
        // The step passes whatever was written by AppendStepResult. In the row with verdict 0 the
        // text says Fail while GetLastTestResult still returns true.
        return true;
    });
    test.CreateTests();
    test.ExecuteStep(0);
    QString user;
    QString developer;
    QVERIFY(test.GetLastTestResult(user, developer));
    QTEST(user, "user");
    QTEST(developer, "developer");
}

void tst_SingleTest::exceptionsInSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("developer");
    QTest::newRow("CheckerException") << 0 << "  T: Fail (no white tile)\n";
    QTest::newRow("standard exception") << 1 << "  T: Fail (bad value)\n";
    QTest::newRow("anything else") << 2 << "  T: Fail (Unknown excpt)\n";
}

void tst_SingleTest::exceptionsInSteps()
{
    QFETCH(int, kind);
    ScriptedTest test("Test", nullptr);
    // A passing step goes first, so the false verdict checked below must come from the step that
    // throws.
    test.Then(ScriptedTest::Passing("before"));
    test.Then([kind](ScriptedTest& t) -> bool {
        // The title is set before the throw and has to survive it, since the failure is reported
        // behind it.
        t.SetTitleString("T", "T");
        if (kind == 0)
            throw CheckerException(QStringLiteral("no white tile"));
        if (kind == 1)
            throw std::runtime_error("bad value");
        // An int is not a std::exception, so no message can be read from it and a fixed text takes
        // its place.
        throw 42;
    });
    test.CreateTests();
    test.ExecuteStep(0);
    test.ExecuteStep(1);
    QString user;
    QString developer;
    QVERIFY(!test.GetLastTestResult(user, developer));
    // The reason in parentheses is kept out of the user text.
    QCOMPARE(user, QStringLiteral("  T: Fail\n"));
    QTEST(developer, "developer");
}

void tst_SingleTest::indexOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // The test has a single step, so 0 is the only valid index and 1 is the first one past the
    // end.
    QTest::newRow("number of steps") << 1;
}

void tst_SingleTest::indexOutOfRange()
{
    QFETCH(int, index);
    int calls = 0;
    ScriptedTest test("Test", nullptr);
    test.Then([&](ScriptedTest& t) {
        ++calls;
        return ScriptedTest::Passing("ok")(t);
    });
    test.CreateTests();
    // The valid step leaves a passing verdict and some text behind. The call after it must replace
    // both, with a failure and empty texts.
    test.ExecuteStep(0);
    test.ExecuteStep(index);
    QString user;
    QString developer;
    QVERIFY(!test.GetLastTestResult(user, developer));
    QVERIFY(user.isEmpty());
    QVERIFY(developer.isEmpty());
    QCOMPARE(calls, 1);
}

void tst_SingleTest::skipRunsNothingOnce()
{
    int secondCalls = 0;
    ScriptedTest test("Test", nullptr);
    test.Then([](ScriptedTest& t) {
        // The request does not end the current step, which still returns its own verdict; it
        // concerns the next one.
        t.Skip();
        return ScriptedTest::Passing("asks to skip")(t);
    });
    test.Then([&](ScriptedTest& t) {
        ++secondCalls;
        return ScriptedTest::Failing("second")(t);
    });
    test.CreateTests();
    test.ExecuteStep(0);
    QVERIFY(test.IsSkipping());
    // This call uses up the skip: the step function is not run, the texts are emptied, the verdict
    // of step 0 stays and the flag goes down.
    test.ExecuteStep(1);
    QString user;
    QString developer;
    QVERIFY2(test.GetLastTestResult(user, developer), "keeps the verdict of the step before");
    QVERIFY(user.isEmpty() && developer.isEmpty());
    QCOMPARE(secondCalls, 0);
    QVERIFY(!test.IsSkipping());
    // With the flag lowered the same index now runs for real and fails as scripted.
    test.ExecuteStep(1);
    QCOMPARE(secondCalls, 1);
    QVERIFY(!test.GetLastTestResult(user, developer));
    QCOMPARE(developer, QStringLiteral("  second: Fail\n"));
}

void tst_SingleTest::nextStepLowersAborting()
{
    ScriptedTest test("Test", nullptr);
    // Passes only if the flag is already down when the step function starts, not merely after it
    // ends.
    test.Then([](ScriptedTest& t) { return !t.IsAborting(); });
    test.CreateTests();
    test.Abort();
    QVERIFY(test.IsAborting());
    test.ExecuteStep(0);
    QString user;
    QString developer;
    QVERIFY(test.GetLastTestResult(user, developer));
    QVERIFY(!test.IsAborting());
}

// The next step lowers the aborting flag, but a wait of the stopped test still ends at once.
void tst_SingleTest::abortStopsTheWaitForGood()
{
    ScriptedTest test("Test", nullptr);
    test.Then([](ScriptedTest& t) {
        // The condition is never met, so the wait can end as Stopped only because of the Abort
        // made before the step.
        return t.Wait()->WaitFor([](TestWait::State&) { return false; })
            == TestWait::Outcome::Stopped;
    });
    test.CreateTests();
    test.Abort();
    test.ExecuteStep(0);
    QString user;
    QString developer;
    QVERIFY(test.GetLastTestResult(user, developer));
}

void tst_SingleTest::logIndentation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    // An empty text gives no line at all, not a line of two spaces.
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("one line") << "a"
                              << "  a\n";
    QTest::newRow("two lines") << "a\nb"
                               << "  a\n  b\n";
    // The break separates a from an empty second line, which is indented and ended like the
    // others.
    QTest::newRow("ending in a line break") << "a\n"
                                            << "  a\n  \n";
}

void tst_SingleTest::logIndentation()
{
    QFETCH(QString, text);
    ScriptedTest test("Test", nullptr);
    test.Then([&](ScriptedTest& t) {
        t.AppendStepString(text, text);
        return true;
    });
    test.CreateTests();
    test.ExecuteStep(0);
    QString user;
    QString developer;
    // The returned verdict is ignored, since only the texts matter here.
    test.GetLastTestResult(user, developer);
    QTEST(user, "logged");
    QTEST(developer, "logged");
}

void tst_SingleTest::boxesOnTheGuiThread_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("activeWindow");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    // The answers are the values of QMessageBox::Ok, Yes and No. The question returns Yes or No
    // although its buttons carry other labels.
    QTest::newRow("message") << false << true << "OK" << 0x400;
    QTest::newRow("message without an active window") << false << false << "OK" << 0x400;
    QTest::newRow("question yes") << true << true << "Repeat" << 0x4000;
    QTest::newRow("question no") << true << false << "Cancel" << 0x10000;
}

void tst_SingleTest::boxesOnTheGuiThread()
{
    QFETCH(bool, question);
    QFETCH(bool, activeWindow);
    QFETCH(QString, click);
    QWidget window;
    if (activeWindow) {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ScriptedTest test("Test", nullptr);
    int answer = -1;
    // The worker blocks in the call until the box is answered, so this thread must stay free to
    // show the box and click it.
    QuillonTest::WorkerCall worker([&] {
        answer = question ? test.ShowQuestion("Title", "Text", "Repeat", "Cancel")
                          : test.ShowMessage("Title", "Text");
    });
    QMessageBox* box = MessageBoxAnswerer::WaitForBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Title"));
    QCOMPARE(box->informativeText(), QStringLiteral("Text"));
    // The active window becomes the parent of the box; without one the box has no parent.
    QCOMPARE(box->parentWidget(), activeWindow ? &window : nullptr);
    QCOMPARE(MessageBoxAnswerer::ButtonTexts(*box).size(), question ? 2 : 1);
    if (question)
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Repeat"));
    // For OK the label is taken from the button itself, so the click does not depend on how the
    // platform or a translation spells it.
    QVERIFY(
        MessageBoxAnswerer::Click(click == "OK" ? box->button(QMessageBox::Ok)->text() : click));
    // The answer is written by the worker, so it may be read only after that thread has finished.
    QVERIFY(worker.WaitFinished());
    QTEST(answer, "answer");
}

QTEST_MAIN(tst_SingleTest)
#include "tst_SingleTest.moc"
