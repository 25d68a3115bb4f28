#include "ChartPdf.h"
#include "Strel/StrelChartPrint.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A PDF printer, set up as the program's printer is.
void ToPdf(QPrinter& printer, const QString& path)
{
    printer.setFullPage(true);
    ChartPdf::Direct(printer, path);
}

} // namespace

// The test chart on paper: its size and place, and one page that carries it.
class tst_StrelChartPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("25 cm") << QSize(1000, 500) << 1200 << 14000
                               << QRect(1094, 472, 11811, 5905);
        QTest::newRow("24 cm, the rest dropped")
            << QSize(999, 500) << 1200 << 14000 << QRect(1331, 472, 11338, 5674);
        QTest::newRow("the chart on A4 at 300 dpi")
            << StrelTestChart::PictureSize() << 300 << 2480 << QRect(177, 118, 2125, 1416);
        QTest::newRow("narrower than a centimetre")
            << QSize(39, 20) << 300 << 2480 << QRect(1240, 118, 0, 0);
        QTest::newRow("no picture") << QSize() << 300 << 2480 << QRect();
    }

    void placement()
    {
        QFETCH(QSize, picture);
        QFETCH(int, dpi);
        QFETCH(int, pageWidth);
        QFETCH(QRect, expected);
        QCOMPARE(StrelChartPrint::Placement(picture, dpi, pageWidth), expected);
    }

    // One A4 page with the chart picture on it.
    void printsOnePage()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("chart.pdf");
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, path);
        QCOMPARE(StrelChartPrint::Print(printer), StrelChartPrint::Result::Printed);
        const ChartPdf pdf(path);
        QCOMPARE(pdf.Pages(), 1);
        QVERIFY(pdf.HasChartOnly());
        QVERIFY(!pdf.HasLossyImage());
    }

    // A printer that cannot be painted on gets nothing, not even an empty page.
    void printerNotReady()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("no such folder/chart.pdf");
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, path);
        QCOMPARE(StrelChartPrint::Print(printer), StrelChartPrint::Result::PrinterNotReady);
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(tst_StrelChartPrint)
#include "tst_StrelChartPrint.moc"
