#pragma once

#include <QRect>
#include <QSize>

class QPrinter;

// Prints the Strel test chart on one page at its true size: centred across the paper, one
// centimetre below its top edge. The chart is drawn before the page begins, so a chart that
// cannot be drawn never reaches the printer as an empty page.
class StrelChartPrint
{
public:
    enum class Result { Printed, ChartNotDrawn, PrinterNotReady };

    // Where a chart picture drawn at the chart's resolution goes on a page of that width in
    // printer dots: its width in whole centimetres, a remainder below a centimetre dropped.
    static QRect Placement(const QSize& picture, int dpi, int pageWidth);

    // For a printer with full-page printing on, whose coordinates start at the paper's corner.
    static Result Print(QPrinter& printer);
};
