#pragma once

#include "Strel/StrelTestChart.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>

// A PDF file that a printer wrote, looked at for the printed test chart.
class ChartPdf
{
public:
    // A printer that writes its pages into a PDF file on A4.
    static void Direct(QPrinter& printer, const QString& path)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(path);
    }

    explicit ChartPdf(const QString& path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            mText = QString::fromLatin1(file.readAll());
    }

    int Pages() const { return mText.count(QRegularExpression("/Type\\s*/Page\\b(?!s)")); }
    // Exactly one picture on the pages, of the chart's size.
    bool HasChartOnly() const
    {
        const QSize chart = StrelTestChart::PictureSize();
        return mText.count(QRegularExpression("/Subtype\\s*/Image")) == 1
            && mText.contains(QStringLiteral("/Width %1").arg(chart.width()))
            && mText.contains(QStringLiteral("/Height %1").arg(chart.height()));
    }

    // A picture compressed with loss (JPEG) would blur the chart's fine line pairs.
    bool HasLossyImage() const { return mText.contains(QLatin1String("/DCTDecode")); }

private:
    QString mText;
};
