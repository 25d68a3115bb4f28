/*
 * Prints the chart picture on a page: Print obtains the picture, opens the printer and draws into
 * the rectangle that Placement computes from the picture size, resolution and page width.
 */
#include "Strel/StrelChartPrint.h"

#include "Strel/StrelTestChart.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double cCentimetresPerInch = 2.54;
constexpr double cInchesPerCentimetre = 0.39370078740157477;

} // namespace

QRect StrelChartPrint::Placement(const QSize& picture, int dpi, int pageWidth)
{
    if (picture.width() <= 0)
        return QRect();
    // Integer division keeps whole centimetres. With 20 cm at 600 dpi on a page 4960 dots wide,
    // the width is 4724, the left edge 118 and the top 236.
    const int centimetres = picture.width() / StrelTestChart::cPixelsPerCentimetre;
    const int width = static_cast<int>(centimetres / cCentimetresPerInch * dpi);
    // The height follows the picture's proportions; the product is formed in 64 bits because it
    // could exceed an int.
    const int height = static_cast<int>(qint64(width) * picture.height() / picture.width());
    const int left = (pageWidth - width) / 2;
    const int top = static_cast<int>(dpi * cInchesPerCentimetre);
    return QRect(left, top, width, height);
}

StrelChartPrint::Result StrelChartPrint::Print(QPrinter& printer)
{
    const QImage chart = StrelTestChart::Picture();
    if (chart.isNull())
        return Result::ChartNotDrawn;
    QPainter painter;
    if (!painter.begin(&printer))
        return Result::PrinterNotReady;
    // The instrument reads fine line pairs, which a compressed picture would blur.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.drawImage(Placement(chart.size(), printer.logicalDpiX(), printer.width()), chart);
    painter.end();
    return Result::Printed;
}
