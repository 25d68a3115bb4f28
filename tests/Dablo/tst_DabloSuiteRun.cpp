#include "Core/ResourcePaths.h"
#include "Gui/MainWindow.h"
#include "Gui/XBitmapButton.h"
#include "Sdk/Dablo/DabloControl.h"
#include "Sdk/Dablo/DabloSDK.h"
#include "Tests/EmissionDialog.h"
#include "Tests/InstrumentModels.h"
#include "Utilities/System/Timing.h"
#include "Utilities/USB/USBDeviceType.h"
#include "tests/Sdk/SimulatedBus.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Korvel::Utilities::Time::Timing;
namespace DabloSdk = Korvel::Sdk::Dablo;

// The Dablo suite run end to end from the main window's Dablo tile on the simulated bench,
// unattended: the hands press and turn the dial as the dial sheet asks, and the user clicks
// Continue on the emission sheet. For each housing colour.
class tst_DabloSuiteRun : public QObject
{
    Q_OBJECT

private:
    SimulatedBus mBus;
    QString mDablo;
    QTemporaryDir mFolder;

private Q_SLOTS:
    void initTestCase()
    {
        InstrumentModels::Register();
        QVERIFY(mFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Korvel"));
        QCoreApplication::setApplicationName(QStringLiteral("quillon"));
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("en"));
        mDablo
            = mBus.AddInstrument(Korvel::Utilities::USB::cUSB_Dablo, "1-1", mBus.Root(), "5000124");
        Timing::SetSpeedFactor(100.0);
    }

    void cleanupTestCase() { Timing::SetSpeedFactor(1.0); }

    void fromTheTile_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("sheetType");
        QTest::newRow("white") << "Marro" << int(EmissionDialog::DabloWhite);
        QTest::newRow("black") << "Lirra" << int(EmissionDialog::DabloBlack);
    }

    void fromTheTile()
    {
        QFETCH(QString, edition);
        QFETCH(int, sheetType);
        DabloSdk::Control().Reset();
        DabloSdk::Control().SetKnob(mDablo, DabloSdk::cKnobEdition, edition);
        MainWindow window(nullptr, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* start = window.findChild<XBitmapButton*>(QStringLiteral("buttonStart"));
        auto* logView = window.findChild<QTextEdit*>();
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
        QTest::mouseClick(start, Qt::LeftButton);

        // The user hangs the Dablo on the screen with its dial down (the hands turned it when
        // the program chose emission) and clicks Continue.
        EmissionDialog* sheet = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (auto* shown : window.findChildren<EmissionDialog*>())
                    sheet = shown->isVisible() ? shown : sheet;
                return sheet != nullptr || logView->toPlainText().contains("\n*** ");
            },
            60000));
        QVERIFY2(sheet, qPrintable(logView->toPlainText()));
        // The sheet shows the Dablo of the housing colour.
        QCOMPARE(int(sheet->GetDeviceType()), sheetType);
        QTRY_COMPARE_WITH_TIMEOUT(DabloSdk::DialPosition(mDablo), 0, 10000);
        QTest::mouseClick(sheet->findChild<XBitmapButton*>("buttonContinue"), Qt::LeftButton);

        QTRY_VERIFY2_WITH_TIMEOUT(
            logView->toPlainText().contains("\n*** "), qPrintable(logView->toPlainText()), 60000);
        const QString log = logView->toPlainText();
        QVERIFY2(log.contains("*** PASS ***"), qPrintable(log));
        for (const char* line : { "  Serial number: 5000124", "  Button: Successful",
                 "  Substrate position: Successful", "  Ambient position: Successful",
                 "  Check electronic noise: Successful", "  Reflectance drift: Successful",
                 "  Emission calibration: Successful", "  Reflectance scan: Successful",
                 "  Emission: Successful" })
            QVERIFY2(log.contains(QLatin1String(line)), line);
        QCOMPARE(log.count("  Calibration position: Successful"), 2);
        QCOMPARE(DabloSdk::DialPosition(mDablo), 0);
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10000);
    }
};

QTEST_MAIN(tst_DabloSuiteRun)
#include "tst_DabloSuiteRun.moc"
