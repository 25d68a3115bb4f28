/*
 * Checks how a suite looks up its tests by index: a valid index gives the test added at that
 * position, any other throws a CheckerException.
 */
#include "Support/ScriptedSuite.h"
#include "Support/ScriptedTest.h"
#include "Tests/CheckerException.h"

#include <QTest>

using QuillonTest::ScriptedSuite;
using QuillonTest::ScriptedTest;

class tst_TestSuite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getTest_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name"); // empty: invalid access
        QTest::newRow("first") << 0 << "A";
        QTest::newRow("last") << 1 << "B";
        // Two tests make 0 and 1 valid, so -1 and 2 are the nearest invalid indexes on either
        // side.
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("number of tests") << 2 << "";
    }

    void getTest()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        ScriptedSuite suite;
        suite.AddTest(std::make_shared<ScriptedTest>("A", &suite));
        suite.AddTest(std::make_shared<ScriptedTest>("B", &suite));
        if (name.isEmpty()) {
            try {
                suite.GetTest(index);
                // Reached only if GetTest returned normally; without this line a missing exception
                // would go unnoticed.
                QFAIL("no exception");
            } catch (const CheckerException& e) {
                QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("invalid test access"));
            }
        } else {
            QCOMPARE(suite.GetTest(index)->GetUserName(), name);
        }
    }
};

QTEST_GUILESS_MAIN(tst_TestSuite)
#include "tst_TestSuite.moc"
