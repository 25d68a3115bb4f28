#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

class QPainter;

// The Strel's test chart at its true size: rows of colour patches behind start bars, the
// rulers of the X/Y scale check and the line pairs of the line sensor. The picture generator
// and the print code both draw it from here, so the printed chart is the picture.
class StrelTestChart
{
public:
    // The picture's resolution: the print code takes its width in centimetres from it.
    static constexpr int cPixelsPerCentimetre = 40;

    static QSizeF SizeMillimetres();
    static QSize PictureSize();
    // Paints the chart with one unit a millimetre, from (0, 0).
    static void Paint(QPainter& painter);
    // The chart on white at cPixelsPerCentimetre; a null image when it cannot be drawn.
    static QImage Picture();
};
