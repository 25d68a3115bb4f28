#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtTest>

using InformationOptions = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(InformationOptions)

namespace QuillonTest {

// The information test's rows and checks that both handheld families share. Family names the
// family's Bench, Open and Info tests and DataFile packer, Path(), its SDK's prefix (cSdk,
// "NYVEL"), its stand-in's knobs for the reported memory size and bytes read, the name its
// device-data blocks carry (cDataName) and the family's name in the log title (cTitleName).
template <class Family> class InformationChecks
{
public:
    // An entry's columns and the rows of both families; a family adds its own after them.
    static void EntriesData()
    {
        QTest::addColumn<InformationOptions>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("developer");
        const auto row = [](const char* name, const QString& key, const QString& value,
                             const QString& title, const QString& user, const QString& developer) {
            QTest::newRow(name) << InformationOptions { { key, value } } << title
                                << title + ": " + user << title + ": " + developer;
        };
        const QString calibration = "Factory calibration";
        row("factory calibration", "3007", "20120315", calibration,
            QLocale::system().toString(QDate(2012, 3, 15), QLocale::ShortFormat), "2012-03-15");
        row("factory calibration 2019", "3007", "20190315", calibration,
            QLocale::system().toString(QDate(2019, 3, 15), QLocale::ShortFormat), "2019-03-15");
        row("factory calibration month 13", "3007", "20121315", calibration, "", "20121315");
        row("factory calibration 0", "3007", "0", calibration, "", "0");
        const QString recertification = "Recertification date";
        row("no recertification", "13002", "0", recertification, "-", "-");
        row("recertification empty", "13002", "", recertification, "-", "-");
        for (qint64 seconds : { 1600000000, 1700000000 }) {
            const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime();
            row(qPrintable(QString("recertified %1").arg(seconds)), "13002",
                QString::number(seconds), recertification,
                QLocale::system().toString(moment, QLocale::ShortFormat),
                moment.toString(Qt::ISODate));
        }
        row("no supplier", "SupplierName", "", "Supplier", "''", "''");
    }

    // The entry that the row's options give, in both logs.
    static void Entries()
    {
        QFETCH(InformationOptions, options);
        QFETCH(QString, title);
        QFETCH(QString, user);
        QFETCH(QString, developer);
        typename Family::Bench bench;
        for (const auto& option : options)
            bench.Control().SetOption(Family::Path(), option.first, option.second);
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 0);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), title), user);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), title), developer);
    }

    // A serial number that is no number names the block 0 and still names the log.
    static void SerialNotANumber()
    {
        typename Family::Bench bench;
        bench.Control().SetOption(Family::Path(), "SerialNumber", "abc");
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QVERIFY(bench.Harness().DeveloperLog().contains(
            QString("<DEVICE_DATA_BEGIN %1 0>").arg(Family::cDataName)));
        QCOMPARE(bench.Harness().title, QString(Family::cTitleName) + " abc");
    }

    static void WithoutDevice()
    {
        typename Family::Bench bench;
        bench.Start({ Family::Bench::template Make<typename Family::Info>() }, "/no/such/path");
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, 1);
        QVERIFY(bench.Harness().DeveloperLog().contains(
            "FAILED with 'Device not opened in previous test'"));
    }

    // The inspection's columns and the rows of both families; a family adds its own after them.
    static void InspectionData()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("developer");
        QTest::addColumn<int>("imageBytes"); // -1: no block
        QTest::addColumn<bool>("passes"); // the step and the run
        const QString call = QString(Family::cSdk) + "_Private:%1";
        const QString refused
            = QString("Instrument inspection: (%1_Private failed (Error 52) - 52)")
                  .arg(Family::cSdk);
        QTest::newRow("information refused")
            << call.arg(1) << QString() << QVariant(52) << refused << -1 << true;
        QTest::newRow("memory read refused")
            << call.arg(2) << QString() << QVariant(52) << refused << -1 << true;
        QTest::newRow("memory size 0")
            << QString() << Family::cKnobMemorySize << QVariant(0)
            << "Instrument inspection: Fail (Invalid memory size 0)" << -1 << false;
        QTest::newRow("memory size beyond any instrument")
            << QString() << Family::cKnobMemorySize << QVariant(0x7FFFFFFF)
            << "Instrument inspection: Fail (Invalid memory size 2147483647)" << -1 << false;
        QTest::newRow("memory size 0xFFFFFFFF")
            << QString() << Family::cKnobMemorySize << QVariant(0xFFFFFFFFu)
            << "Instrument inspection: Fail (Invalid memory size 4294967295)" << -1 << false;
        QTest::newRow("more bytes read than asked")
            << QString() << Family::cKnobBytesRead << QVariant(100000)
            << "Instrument inspection: Successful" << 8192 << true;
    }

    // Runs the open and information tests with the row's answer injected and checks the
    // inspection's entry in both logs and the device-data block.
    static void Inspection()
    {
        QFETCH(QString, call);
        QFETCH(QString, knob);
        QFETCH(QVariant, value);
        QFETCH(QString, developer);
        QFETCH(int, imageBytes);
        QFETCH(bool, passes);
        typename Family::Bench bench;
        if (!call.isEmpty())
            bench.Control().SetResult(Family::Path(), call, value.toUInt());
        else
            bench.Control().SetKnob(Family::Path(), knob, value);
        Start(bench);
        QVERIFY(bench.WaitFinished());
        QCOMPARE(bench.Harness().status, passes ? 0 : 1);
        QCOMPARE(bench.Entry(bench.Harness().DeveloperLog(), "Instrument inspection"), developer);
        QCOMPARE(bench.Entry(bench.Harness().UserLog(), "Instrument inspection"),
            !passes              ? "Instrument inspection: Fail"
                : imageBytes < 0 ? QString()
                                 : "Instrument inspection: Successful");
        const auto blocks = Family::DataFile::GetData(bench.Harness().DeveloperLog().toUtf8());
        QCOMPARE(blocks.size(), imageBytes < 0 ? 0 : 1);
        if (imageBytes >= 0)
            QCOMPARE(int(blocks.first().eeprom.size()), imageBytes);
    }

private:
    // The open and information tests on the family's instrument.
    static void Start(typename Family::Bench& bench)
    {
        bench.Start({ Family::Bench::template Make<typename Family::Open>(),
            Family::Bench::template Make<typename Family::Info>() });
    }
};

} // namespace QuillonTest
