/*
 * Checks the general information test that a suite keeps at index 0, reached here through the
 * suite for a missing device. The instrument families and two SDKs are set up once, then the steps
 * are created and executed directly, with no worker thread, and the user and developer texts of
 * the entries are compared with the expected ones. The second case changes a simulated version and
 * resets it, because the simulated controls are shared by the whole process.
 */
#include "Orvo/NyvelSuite.h"
#include "Orvo3/Orvo3Suite.h"
#include "Sdk/Strel/StrelControl.h"
#include "Strel/StrelSuite.h"
#include "Tests/InstrumentModels.h"
#include "Tests/SingleTest.h"
#include "Tests/TestSuiteMissingDevice.h"
#include "Utilities/System/SystemVersion.h"

#include <QDateTime>
#include <QTest>

using Korvel::Sdk::Bench::BenchControl;
using namespace Korvel::Utilities::System;

class tst_TestIntro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstrumentModels::IntroduceFamilies();
        NyvelSuite::InitializeSDK();
        Orvo3Suite::InitializeSDK();
    }

    // Ten entries in the order of the general information, each a value without a verdict.
    void tenEntriesInOrder()
    {
        TestSuiteMissingDevice suite(nullptr, QStringLiteral("Orvo"));
        const std::shared_ptr<SingleTest> intro = suite.GetTest(0);
        QCOMPARE(intro->GetDeveloperName(), QStringLiteral("General Information"));
        QVERIFY(!intro->AllowsRetry());
        intro->CreateTests();
        QCOMPARE(intro->NumberOfSteps(), 10);

        const QStringList titles = { "Date and Time", "Application version", "SDK version Orvo",
            "SDK version Travo", "SDK version Orvo3", "SDK version Travo3", "SDK version Strel",
            "SDK version Dablo", "SDK version Glimo2", "Platform" };
        QStringList user;
        QStringList developer;
        for (int i = 0; i < titles.size(); ++i) {
            intro->ExecuteStep(i);
            QString u;
            QString d;
            QVERIFY(intro->GetLastTestResult(u, d));
            QVERIFY2(d.startsWith("  " + titles[i] + ": "), qPrintable(d));
            // The entry is exactly one line: one newline, and it stands at the end.
            QVERIFY(d.endsWith(QLatin1Char('\n')) && d.count(QLatin1Char('\n')) == 1);
            QVERIFY(!d.contains(QLatin1String("Successful")));
            user << u;
            developer << d;
        }
        // Cuts off the label and the newline so that only the timestamp is parsed. Its value
        // changes with each run, so only its ISO form is checked.
        const QString iso = developer[0].mid(QStringLiteral("  Date and Time: ").size()).trimmed();
        QVERIFY(QDateTime::fromString(iso, Qt::ISODate).isValid());
        QCOMPARE(developer[1], QStringLiteral("  Application version: 4.2.5.381, 64-bit\n"));
        QCOMPARE(user[1], developer[1]);
        QCOMPARE(developer[4], QStringLiteral("  SDK version Orvo3: 3.2.1.740\n"));
        QCOMPARE(developer[5], QStringLiteral("  SDK version Travo3: 1.4.0.212\n"));
        QCOMPARE(developer[6], QStringLiteral("  SDK version Strel: 5.1.3.2207\n"));
        QCOMPARE(developer[7], QStringLiteral("  SDK version Dablo: 2.4.0.1320\n"));
        QCOMPARE(developer[8], QStringLiteral("  SDK version Glimo2: 4.6.2\n"));
        // Entries 2 to 8 are the SDK versions, which read the same for user and developer.
        for (int i = 2; i < 9; ++i)
            QCOMPARE(user[i], developer[i]);
        // The developer gets the long system description, the user the short one.
        QCOMPARE(developer[9],
            QStringLiteral("  Platform: %1\n").arg(QString::fromStdString(GetLongOSDescription())));
        QCOMPARE(user[9],
            QStringLiteral("  Platform: %1\n").arg(QString::fromStdString(GetOSDescription())));
    }

    // An empty part of the chart reader's version leaves its place between the dots empty.
    void versionWithAnEmptyPart()
    {
        // Only the third of four parts is emptied, so 5.1.3.2207 becomes 5.1..2207 and the build
        // number keeps its place.
        Korvel::Sdk::Strel::Control().SetOption(BenchControl::cGlobal, "VersionRevision", "");
        QCOMPARE(StrelSuite::SDKVersion(), QStringLiteral("5.1..2207"));
        Korvel::Sdk::Strel::Control().Reset();
    }
};

QTEST_GUILESS_MAIN(tst_TestIntro)
#include "tst_TestIntro.moc"
