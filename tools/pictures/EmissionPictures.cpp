// The emission sheet: its background with the monitor in whose screen the colour patch shows,
// the measuring targets that the patch shows between the measurements, and the instruments
// hanging on the monitor for the emission measurement.
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

using namespace PaintKit;

namespace {

const QSize cSheet(720, 566);
const QSize cInstrument(175, 200);

// The patch rectangles of the sheet; the monitor's screen frames them.
const QRectF cSquarePatch(112, 161, 276, 276);
const QRectF cTallPatch(160, 135, 180, 335);

void PaintBackground(QPainter& p, const QSize& size)
{
    SheetPanel(p, size);

    // The monitor: a dark bezel around the screen area that holds either patch, on its stand.
    const QRectF screen = cSquarePatch.united(cTallPatch).adjusted(-18, -18, 18, 18);
    const QRectF bezel = screen.adjusted(-16, -16, 16, 26);
    Shadow(p, bezel, 10, 6);
    Panel(p, bezel, 10, QColor(70, 74, 82), QColor(30, 32, 36), QColor(12, 12, 14), 1.5);
    p.setPen(QPen(QColor(8, 8, 10), 1));
    p.setBrush(QColor(18, 20, 24));
    p.drawRect(screen);
    const QPointF foot(bezel.center().x(), bezel.bottom());
    QPainterPath stand;
    stand.moveTo(foot.x() - 24, foot.y());
    stand.lineTo(foot.x() + 24, foot.y());
    stand.lineTo(foot.x() + 34, foot.y() + 36);
    stand.lineTo(foot.x() - 34, foot.y() + 36);
    stand.closeSubpath();
    p.setBrush(QColor(44, 46, 52));
    p.drawPath(stand);
    p.drawRoundedRect(QRectF(foot.x() - 90, foot.y() + 34, 180, 10), 4, 4);
    Text(p, QRectF(bezel.left(), bezel.bottom() - 24, bezel.width(), 20), QStringLiteral("Korvel"),
        Font(11, true), QColor(170, 176, 186));

    // The instrument picture above, the instruction text below, the Continue button last.
    Recess(p, QRectF(513, 30, 195, 220), 8, QColor(252, 252, 252));
    Recess(p, QRectF(513, 254, 197, 256), 6, cPanel);
    Spectrum(p, QRectF(513, 516, 197, 4), 2, 200);
}

// A ring target with a cross, where the instrument's opening belongs.
void PaintTarget(QPainter& p, const QSize& size)
{
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, QColor(24, 26, 32));
    const QPointF centre = all.center();
    const qreal radius = std::min(size.width(), size.height()) * 0.42;
    QRadialGradient glow(centre, radius * 1.2);
    glow.setColorAt(0, QColor(90, 140, 220, 90));
    glow.setColorAt(1, QColor(90, 140, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 1.2, radius * 1.2);
    p.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 3; ++ring) {
        p.setPen(QPen(ring == 0 ? QColor(240, 240, 240) : QColor(150, 170, 210), ring ? 2 : 3));
        const qreal r = radius * (1.0 - ring * 0.3);
        p.drawEllipse(centre, r, r);
    }
    p.setPen(QPen(QColor(240, 240, 240), 2));
    p.drawLine(QPointF(centre.x() - radius * 1.1, centre.y()),
        QPointF(centre.x() + radius * 1.1, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - radius * 1.1),
        QPointF(centre.x(), centre.y() + radius * 1.1));
    p.setPen(Qt::NoPen);
    p.setBrush(cRed);
    p.drawEllipse(centre, 5, 5);
}

using Body = std::function<void(QPainter&, const QRectF&)>;

// The monitor's top edge seen from the side, the instrument hanging on its cord in front of
// the screen, and its counterweight behind.
void PaintHanging(QPainter& p, const QSize& size, const Body& body, const QRectF& bodyRect)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const QRectF monitor(96, 36, 26, 150);
    Panel(p, monitor, 4, QColor(70, 74, 82), QColor(30, 32, 36), QColor(12, 12, 14));
    p.setPen(QPen(QColor(120, 170, 240), 3));
    p.drawLine(QPointF(monitor.left(), monitor.top() + 8), QPointF(monitor.left(), 176));

    // The cord over the top edge, the counterweight behind the monitor.
    const QPointF hook(bodyRect.center().x(), bodyRect.top());
    p.setPen(QPen(QColor(40, 40, 44), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(hook);
    cord.cubicTo(hook.x(), 20, monitor.center().x(), 20, monitor.right() + 8, 40);
    cord.lineTo(monitor.right() + 8, 112);
    p.drawPath(cord);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(QRectF(monitor.right() + 2, 112, 14, 30), 3, 3);

    body(p, bodyRect);
}

// The Orvo seen from its side, its measuring opening against the screen.
void OrvoBody(QPainter& p, const QRectF& r, const QColor& band)
{
    QPainterPath shell;
    shell.moveTo(r.right(), r.top());
    shell.cubicTo(r.left(), r.top(), r.left(), r.bottom(), r.right(), r.bottom());
    shell.closeSubpath();
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0, QColor(253, 253, 253));
    shade.setColorAt(1, QColor(160, 166, 176));
    p.setPen(QPen(QColor(88, 94, 104), 1.4));
    p.setBrush(shade);
    p.drawPath(shell);
    p.setPen(QPen(band, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.35, r.top() + 14),
        QPointF(r.left() + r.width() * 0.35, r.bottom() - 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(QRectF(r.right() - 4, r.center().y() - 16, 4, 32));
}

// A puck-shaped colorimeter seen from its side.
void GlimoBody(QPainter& p, const QRectF& r)
{
    Panel(p, r, 8, QColor(90, 94, 104), QColor(36, 38, 44), QColor(12, 12, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 120));
    p.drawEllipse(QPointF(r.left() + 12, r.top() + 12), 4, 4);
    p.setBrush(QColor(10, 10, 12));
    p.drawRect(QRectF(r.right() - 4, r.center().y() - 18, 4, 36));
}

// The Dablo in its protective case, its sliding door open against the screen.
void DabloBody(QPainter& p, const QRectF& r, const QColor& colour)
{
    Panel(p, r, 10, colour.lighter(130), colour, QColor(20, 20, 24));
    p.setPen(QPen(QColor(120, 124, 132), 1));
    p.setBrush(QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(r.right() - 8, r.top() + 20, 8, r.height() - 40), 2, 2);
    Text(p, r.adjusted(4, 0, -10, 0), QStringLiteral("Dablo"), Font(10, true),
        colour.lightness() > 128 ? cNavy : QColor(230, 230, 230));
}

const QRectF cOrvoRect(34, 70, 62, 92);
const QRectF cGlimoRect(58, 86, 38, 70);
const QRectF cDabloRect(50, 60, 46, 120);

void PaintOrvoE(QPainter& p, const QSize& size)
{
    PaintHanging(
        p, size, [](QPainter& q, const QRectF& r) { OrvoBody(q, r, cNavy); }, cOrvoRect);
}

void PaintOrvoAD(QPainter& p, const QSize& size)
{
    PaintHanging(
        p, size, [](QPainter& q, const QRectF& r) { OrvoBody(q, r, cGreen); }, cOrvoRect);
}

void PaintGlimo2(QPainter& p, const QSize& size)
{
    PaintHanging(p, size, GlimoBody, cGlimoRect);
}

void PaintDabloWhite(QPainter& p, const QSize& size)
{
    PaintHanging(
        p, size, [](QPainter& q, const QRectF& r) { DabloBody(q, r, QColor(236, 236, 232)); },
        cDabloRect);
}

void PaintDabloBlack(QPainter& p, const QSize& size)
{
    PaintHanging(
        p, size, [](QPainter& q, const QRectF& r) { DabloBody(q, r, QColor(40, 42, 46)); },
        cDabloRect);
}

const PictureRegistry::Add sBackground(
    QStringLiteral("EmissionMeasure.png"), cSheet, PaintBackground);
const PictureRegistry::Add sOrvoTarget(
    QStringLiteral("OrvoEmissionMeasureTarget.png"), cSquarePatch.size().toSize(), PaintTarget);
const PictureRegistry::Add sDabloTarget(
    QStringLiteral("DabloEmissionMeasureTarget.png"), cTallPatch.size().toSize(), PaintTarget);
const PictureRegistry::Add sOrvoE(QStringLiteral("OrvoEMonitor.png"), cInstrument, PaintOrvoE);
const PictureRegistry::Add sOrvoAD(QStringLiteral("OrvoADMonitor.png"), cInstrument, PaintOrvoAD);
const PictureRegistry::Add sGlimo2(QStringLiteral("Glimo2Monitor.png"), cInstrument, PaintGlimo2);
const PictureRegistry::Add sDabloWhite(
    QStringLiteral("DabloWhiteMonitor.png"), cInstrument, PaintDabloWhite);
const PictureRegistry::Add sDabloBlack(
    QStringLiteral("DabloBlackMonitor.png"), cInstrument, PaintDabloBlack);

} // namespace
