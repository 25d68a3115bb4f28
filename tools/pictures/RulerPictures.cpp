// The positioning-sensor instructions: the Orvo or the Orvo3 on the aluminium ruler, slid to
// its right end and back with its button held.
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

using namespace PaintKit;

namespace {

void Arrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    p.setPen(QPen(cRed, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const qreal direction = to.x() > from.x() ? 1.0 : -1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(cRed);
    p.drawPolygon(QPolygonF({ to + QPointF(direction * 10, 0), to + QPointF(-direction * 4, -8),
        to + QPointF(-direction * 4, 8) }));
}

// The blue button at its top left corner, and the finger that holds it down.
void HeldButton(QPainter& p, const QPointF& at)
{
    p.setPen(QPen(QColor(10, 40, 90), 1.2));
    p.setBrush(QColor(40, 100, 190));
    p.drawEllipse(QRectF(at, QSizeF(30, 10)));
    p.setPen(QPen(QColor(150, 108, 84), 1.4));
    p.setBrush(QColor(236, 196, 168));
    p.drawRoundedRect(QRectF(at + QPointF(2, -36), QSizeF(24, 40)), 10, 10);
}

void PaintRuler(QPainter& p)
{
    // The ruler, in a slanted view, with its scale of stripes that the sensor reads.
    const QPolygonF ruler({ { 10, 230 }, { 250, 230 }, { 270, 205 }, { 30, 205 } });
    QLinearGradient aluminium(0, 205, 0, 230);
    aluminium.setColorAt(0, QColor(236, 238, 242));
    aluminium.setColorAt(1, QColor(170, 176, 186));
    p.setPen(QPen(QColor(110, 116, 126), 1.2));
    p.setBrush(aluminium);
    p.drawPolygon(ruler);
    p.setBrush(QColor(140, 146, 156));
    p.drawPolygon(QPolygonF({ { 10, 230 }, { 250, 230 }, { 250, 238 }, { 10, 238 } }));
    p.setPen(QPen(QColor(40, 40, 46), 1.5));
    for (int x = 40; x < 256; x += 8)
        p.drawLine(QPointF(x, 226), QPointF(x + 8, 209));
}

void PaintArrows(QPainter& p)
{
    Arrow(p, QPointF(150, 100), QPointF(250, 100));
    Arrow(p, QPointF(250, 130), QPointF(150, 130));
    Text(p, QRectF(0, 258, 280, 24), QStringLiteral("1 \u2192 2 \u2192 1"), Font(16, true), cNavy);
}

void PaintZebraTest(QPainter& p, const QSize&)
{
    PaintRuler(p);
    // The Orvo at the left end, its button held.
    QPainterPath shell;
    shell.moveTo(30, 214);
    shell.cubicTo(26, 170, 52, 142, 84, 140);
    shell.cubicTo(116, 138, 140, 168, 142, 214);
    shell.closeSubpath();
    QLinearGradient shade(40, 140, 130, 214);
    shade.setColorAt(0, QColor(253, 253, 253));
    shade.setColorAt(1, QColor(156, 162, 172));
    p.setPen(QPen(QColor(88, 94, 104), 1.6));
    p.setBrush(shade);
    p.drawPath(shell);
    p.setPen(QPen(cNavy, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 196), QPointF(132, 196));
    HeldButton(p, QPointF(70, 140));
    // To the right end and back.
    PaintArrows(p);
}

void PaintOrvo3Ruler(QPainter& p, const QSize&)
{
    PaintRuler(p);
    // The Orvo3 at the left end: an upright body on its dark measuring head, the button held.
    QPainterPath body;
    body.addRoundedRect(QRectF(44, 128, 84, 78), 22, 22);
    QLinearGradient shade(44, 128, 128, 206);
    shade.setColorAt(0, QColor(250, 250, 252));
    shade.setColorAt(1, QColor(150, 156, 168));
    p.setPen(QPen(QColor(88, 94, 104), 1.6));
    p.setBrush(shade);
    p.drawPath(body);
    p.setBrush(QColor(46, 50, 58));
    p.drawRoundedRect(QRectF(40, 198, 92, 16), 6, 6);
    p.setPen(QPen(cNavy, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56, 186), QPointF(116, 186));
    HeldButton(p, QPointF(71, 124));
    PaintArrows(p);
}

const PictureRegistry::AddInstruction sZebraTest(
    QStringLiteral("NyvelZebraTest.png"), PaintZebraTest);
const PictureRegistry::AddInstruction sOrvo3Ruler(
    QStringLiteral("orvo-3-ruler.png"), PaintOrvo3Ruler);

} // namespace
