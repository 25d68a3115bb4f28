/*
 * Draws the shapes and text that the picture groups share, straight onto the caller's painter. The
 * painting helpers from SheetPanel to Text put back the pen, brush and font they change, so they
 * can be called at any point. WhiteTile and PressedButton leave their last pen and brush set, so a
 * caller sets its own before drawing more. Both use fixed coordinates of the instruction field,
 * and the instrument goes between them, because later shapes cover earlier ones.
 */
#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace PaintKit {

void SheetPanel(QPainter& painter, const QSize& size)
{
    Panel(painter, QRectF(QPointF(0, 0), size), 0, QColor(246, 246, 244), QColor(214, 216, 218),
        QColor(150, 156, 166));
    // The gradient runs to y = 12 but the bar ends at y = 8, so its lower edge is two thirds of
    // the way to cNavy.
    QLinearGradient band(0, 0, 0, 12);
    band.setColorAt(0, cNavy.lighter(130));
    band.setColorAt(1, cNavy);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRect(QRectF(0, 0, size.width(), 8));
    painter.restore();
}

QFont Font(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // QFont takes whole pixels, so 10.5 becomes 11. A size below 0.5 would round to 0, which Qt
    // does not accept.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void Panel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
    const QColor& bottom, const QColor& border, qreal borderWidth)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    // A pen is centred on its path, so the outline moves in by half its width to stay inside rect:
    // a width of 1.2 insets by 0.6.
    const qreal inset = borderWidth / 2;
    painter.save();
    // Width 0 needs the explicit NoPen, since a QPen of width 0 still draws a one-pixel line.
    painter.setPen(borderWidth > 0 ? QPen(border, borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void Shadow(QPainter& painter, const QRectF& rect, qreal radius, int spread)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // The layers overlap from the largest inwards, so the darkness adds up towards the middle.
    // With spread 4 each has alpha 15, and the 2-pixel shift makes the outermost reach 6 below the
    // rectangle but only 2 above. A spread of 0 draws nothing; above 60 the integer division gives
    // alpha 0.
    for (int i = spread; i > 0; --i) {
        painter.setBrush(QColor(0, 0, 0, 60 / spread));
        const QRectF r = rect.adjusted(-i, -i + 2, i, i + 2);
        painter.drawRoundedRect(r, radius + i, radius + i);
    }
    painter.restore();
}

void Recess(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill)
{
    painter.save();
    QLinearGradient rim(rect.topLeft(), rect.bottomRight());
    rim.setColorAt(0, QColor(0, 0, 0, 150));
    rim.setColorAt(1, QColor(255, 255, 255, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    // The rim fills the whole rectangle and the fill then covers all but 2 pixels on each side, so
    // a translucent fill would let the rim's gradient show through.
    painter.drawRoundedRect(rect, radius, radius);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), radius - 1, radius - 1);
    painter.restore();
}

void Spectrum(QPainter& painter, const QRectF& rect, qreal radius, int alpha)
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    const QColor stops[] = { QColor(110, 40, 170), QColor(40, 60, 220), QColor(20, 170, 220),
        QColor(40, 180, 80), QColor(230, 220, 40), QColor(245, 140, 30), QColor(215, 35, 35) };
    const int n = int(std::size(stops));
    for (int i = 0; i < n; ++i) {
        QColor c = stops[i];
        c.setAlpha(alpha);
        // Dividing by n - 1 puts the last colour exactly at 1; with seven colours, i = 3 puts
        // green at 0.5.
        gradient.setColorAt(qreal(i) / (n - 1), c);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void Text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& colour)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

// The white tile in its dark holder, in a slanted view.
void WhiteTile(QPainter& p)
{
    // The fade ends at 130, half the ellipse's width, so the left and right ends melt away, while
    // the top and bottom edges, 30 from the centre, still have an alpha of about 54.
    QRadialGradient shadow(QPointF(140, 270), 130);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QRectF(10, 240, 260, 60));

    const QPolygonF holder({ { 20, 270 }, { 210, 270 }, { 262, 215 }, { 72, 215 } });
    QLinearGradient holderShade(20, 215, 262, 270);
    holderShade.setColorAt(0, QColor(70, 74, 82));
    holderShade.setColorAt(1, QColor(28, 30, 34));
    p.setPen(QPen(QColor(15, 15, 18), 1.2));
    p.setBrush(holderShade);
    p.drawPolygon(holder);
    // The holder's front and right sides share corners with its top face, so both polygons must
    // change together. The top face's pen is still set and outlines them.
    const QPolygonF edge(
        { { 20, 270 }, { 210, 270 }, { 262, 215 }, { 262, 224 }, { 210, 281 }, { 20, 281 } });
    p.setBrush(QColor(20, 21, 24));
    p.drawPolygon(edge);

    const QPolygonF tile({ { 44, 264 }, { 196, 264 }, { 238, 221 }, { 86, 221 } });
    QLinearGradient tileShade(44, 221, 238, 264);
    tileShade.setColorAt(0, QColor(255, 255, 255));
    tileShade.setColorAt(1, QColor(226, 228, 230));
    p.setPen(QPen(QColor(160, 162, 166), 1));
    p.setBrush(tileShade);
    p.drawPolygon(tile);
}

// The measurement button, lit while pressed, with a finger pressing it and a press arrow.
void PressedButton(QPainter& p)
{
    QRadialGradient glow(QPointF(132, 140), 40);
    glow.setColorAt(0, QColor(90, 160, 255, 150));
    glow.setColorAt(1, QColor(90, 160, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(132, 140), 40, 22);
    // The gradient's centre lies up and left of the ellipse's centre at (132, 138.5), which puts
    // the highlight on that side.
    QRadialGradient button(QPointF(126, 136), 22);
    button.setColorAt(0, QColor(110, 170, 240));
    button.setColorAt(1, QColor(20, 70, 150));
    p.setPen(QPen(QColor(10, 40, 90), 1.2));
    p.setBrush(button);
    p.drawEllipse(QRectF(112, 132, 40, 13));

    // The finger, coming down from the top right.
    QPainterPath finger;
    finger.moveTo(120, 128);
    finger.cubicTo(118, 112, 126, 100, 140, 92);
    finger.lineTo(214, 40);
    finger.lineTo(236, 66);
    finger.lineTo(160, 118);
    finger.cubicTo(150, 128, 134, 134, 120, 128);
    finger.closeSubpath();
    QLinearGradient skin(140, 60, 190, 110);
    skin.setColorAt(0, QColor(246, 214, 188));
    skin.setColorAt(1, QColor(214, 170, 140));
    p.setPen(QPen(QColor(150, 108, 84), 1.4));
    p.setBrush(skin);
    p.drawPath(finger);
    QPainterPath nail;
    nail.moveTo(126, 118);
    nail.cubicTo(126, 108, 134, 102, 142, 100);
    nail.lineTo(150, 110);
    nail.cubicTo(142, 114, 134, 120, 126, 118);
    p.setBrush(QColor(252, 232, 222));
    p.drawPath(nail);

    // Press arrow.
    p.setPen(QPen(cRed, 4, Qt::SolidLine, Qt::RoundCap));
    // The head's tip at (102, 124) carries on the line's slope of 26 across to 60 down; its
    // corners are plain numbers and must be moved along with the line.
    p.drawLine(QPointF(70, 50), QPointF(96, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(cRed);
    p.drawPolygon(QPolygonF({ { 102, 124 }, { 84, 106 }, { 104, 100 } }));
}

} // namespace PaintKit
