/*
 * Draws the test chart in millimetres, independent of the device it lands on. Paint lays down the
 * white sheet first and then the title, rulers, patches, line pairs and corner squares over it, so
 * the background has to stay first. Picture renders the same drawing into an image by scaling the
 * painter; another caller of Paint has to set up a scale of one unit a millimetre itself.
 */
#include "Strel/StrelTestChart.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <Qt>

namespace {

// Lengths are in millimetres and depend on each other: the four patch rows start at 30, 45, 60 and
// 75 and end at 87, above the line pairs at 95, and the twelve patches span 24 to 168, left of the
// corner squares at 172.
constexpr qreal cWidth = 180;
constexpr qreal cHeight = 120;
constexpr qreal cPatch = 12;
constexpr qreal cRowGap = 3;
constexpr int cPatchesPerRow = 12;
constexpr qreal cPatchesLeft = 24;
constexpr qreal cRowsTop = 30;
constexpr qreal cLineWidth = 0.3;

QColor PatchColour(int row, int column)
{
    // Divided by 11, so that the grey row runs from pure white in column 0 to pure black in column
    // 11.
    const qreal step = column / qreal(cPatchesPerRow - 1);
    // Divided by 12, so that the last hue is 11/12: a hue of 1 would be the red of column 0 again.
    const qreal hue = column / qreal(cPatchesPerRow);
    switch (row) {
    case 0:
        return QColor::fromRgbF(1 - step, 1 - step, 1 - step);
    case 1:
        return QColor::fromHsvF(hue, 1.0, 1.0);
    case 2:
        return QColor::fromHsvF(hue, 1.0, 0.55);
    default:
        return QColor::fromHsvF(hue, 0.35, 1.0);
    }
}

// Text of the given height in millimetres; fonts take whole pixels, so it is set at a tenth of
// a millimetre a pixel.
void Label(QPainter& painter, const QRectF& rect, const QString& text, qreal height, bool bold,
    Qt::Alignment alignment)
{
    constexpr qreal cPixelsPerMillimetre = 10;
    painter.save();
    painter.scale(1 / cPixelsPerMillimetre, 1 / cPixelsPerMillimetre);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A height of 2.2 mm becomes 22 pixels; without the finer scale it would round to 2. The
    // rectangle below is enlarged by the same factor, so the text still lands at the caller's
    // millimetres.
    font.setPixelSize(qRound(height * cPixelsPerMillimetre));
    font.setBold(bold);
    painter.setFont(font);
    const QRectF scaled(rect.topLeft() * cPixelsPerMillimetre, rect.size() * cPixelsPerMillimetre);
    painter.drawText(scaled, alignment, text);
    painter.restore();
}

// Millimetre ticks, longer every five and numbered every ten.
void Ruler(QPainter& painter, const QPointF& origin, qreal length, bool across)
{
    painter.save();
    painter.translate(origin);
    // After the turn the ruler's axis runs down the page and its ticks point left, away from the
    // patches.
    if (!across)
        painter.rotate(90);
    painter.setPen(QPen(Qt::black, 0.2));
    painter.drawLine(QPointF(0, 0), QPointF(length, 0));
    for (int mm = 0; mm <= int(length); ++mm) {
        const qreal tick = mm % 10 == 0 ? 4 : (mm % 5 == 0 ? 2.5 : 1.5);
        painter.drawLine(QPointF(mm, 0), QPointF(mm, tick));
        // The numbers are centimetres and leave out both ends: a length of 144 gets 1 to 14, one
        // of 57 gets 1 to 5.
        if (mm % 10 == 0 && mm > 0 && mm < int(length))
            Label(painter, QRectF(mm - 4, 4.2, 8, 3), QString::number(mm / 10), 2.2, false,
                Qt::AlignCenter);
    }
    painter.restore();
}

// Black squares in the corners, where the instrument finds the chart's edges.
void Fiducials(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF& corner : { QPointF(3, 3), QPointF(cWidth - 8, 3), QPointF(3, cHeight - 8),
             QPointF(cWidth - 8, cHeight - 8) })
        painter.drawRect(QRectF(corner, QSizeF(5, 5)));
}

void PatchRows(QPainter& painter)
{
    for (int row = 0; row < 4; ++row) {
        const qreal top = cRowsTop + row * (cPatch + cRowGap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // The start bar covers 20 to 22, which leaves 2 mm of white before the first patch.
        painter.drawRect(QRectF(cPatchesLeft - 4, top, 2, cPatch));
        painter.setPen(QPen(QColor(128, 128, 128), cLineWidth / 2));
        for (int column = 0; column < cPatchesPerRow; ++column) {
            painter.setBrush(PatchColour(row, column));
            painter.drawRect(QRectF(cPatchesLeft + column * cPatch, top, cPatch, cPatch));
        }
    }
}

// Black and white line pairs, finer to the right.
void LinePairs(QPainter& painter)
{
    const qreal top = 95;
    const qreal height = 12;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    qreal x = cPatchesLeft;
    for (const qreal width : { 2.0, 1.0, 0.5, 0.25 }) {
        // Each group is 8 mm wide whatever its line width: 2, 4, 8 and 16 pairs. With the 4 mm gap
        // the groups start at 24, 36, 48 and 60. The white lines are the bare background.
        for (int pair = 0; pair < int(8 / (2 * width)); ++pair) {
            painter.drawRect(QRectF(x, top, width, height));
            x += 2 * width;
        }
        x += 4;
    }
}

} // namespace

QSizeF StrelTestChart::SizeMillimetres()
{
    return QSizeF(cWidth, cHeight);
}

void StrelTestChart::Paint(QPainter& painter)
{
    // Some of the helpers leave their pen and brush set; the outer save and restore give the
    // caller its painter back unchanged.
    painter.save();
    painter.setPen(QPen(Qt::black, cLineWidth));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 0, cWidth, cHeight));
    Label(painter, QRectF(cPatchesLeft, 4, 120, 8), QStringLiteral("STREL TEST CHART"), 4.5, true,
        Qt::AlignLeft | Qt::AlignVCenter);
    Ruler(painter, QPointF(cPatchesLeft, 16), cPatch * cPatchesPerRow, true);
    Ruler(painter, QPointF(14, cRowsTop), 4 * cPatch + 3 * cRowGap, false);
    PatchRows(painter);
    LinePairs(painter);
    Fiducials(painter);
    painter.restore();
}

QSize StrelTestChart::PictureSize()
{
    // 40 pixels a centimetre are 4 a millimetre, so 180 by 120 mm give 720 by 480 pixels.
    return (SizeMillimetres() * (cPixelsPerCentimetre / 10.0)).toSize();
}

QImage StrelTestChart::Picture()
{
    QImage picture(PictureSize(), QImage::Format_RGB32);
    // The image is null when its memory could not be allocated.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&picture))
        return QImage();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(cPixelsPerCentimetre / 10.0, cPixelsPerCentimetre / 10.0);
    Paint(painter);
    // Painting ends before the image is returned, since QImage makes a deep copy of an image that
    // is still being painted on.
    painter.end();
    return picture;
}
