#pragma once

#include <QString>
#include <QVariant>
#include <QtTest>

namespace QuillonTest {

// The information test's inspection rows that both handheld families share, and their run.
// Family names the family's Bench, Open and Info tests and DataFile packer, Path(), its SDK's
// prefix (cSdk, "NYVEL") and its stand-in's knobs for the reported memory size and bytes read.
template <class Family> class InspectionRows
{
public:
    // The columns and the rows of both families; a family adds its own after them.
    static void Data()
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
    static void Run()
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
        bench.Start({ Family::Bench::template Make<typename Family::Open>(),
            Family::Bench::template Make<typename Family::Info>() });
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
};

} // namespace QuillonTest
