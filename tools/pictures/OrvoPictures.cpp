// The Orvo instruction sheet: its background, shared by the program's other sheets, and the
// pictures of what the user's hands do. An instruction picture fills the sheet's 280 x 310
// picture field.
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

using namespace PaintKit;

namespace {

const QSize cSheet(700, 380);

// A light panel with a navy band at the top; the picture field on the left and the button row
// at the bottom are set off as recesses, where the sheet's own widgets sit.
void PaintSheetBackground(QPainter& p, const QSize& size)
{
    SheetPanel(p, size);
    Spectrum(p, QRectF(320, 30, 360, 6), 3, 200);
    p.setPen(QPen(QColor(180, 184, 190), 1));
    p.drawLine(QPointF(320, 320), QPointF(680, 320));
}

// The white tile in its dark holder, in a slanted view.
void WhiteTile(QPainter& p)
{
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

// The Orvo standing on the tile, nose to the right, its button on top.
void Orvo(QPainter& p)
{
    QPainterPath foot;
    foot.moveTo(52, 246);
    foot.lineTo(214, 246);
    foot.quadTo(224, 246, 222, 256);
    foot.lineTo(219, 262);
    foot.quadTo(216, 268, 206, 268);
    foot.lineTo(62, 268);
    foot.quadTo(52, 268, 50, 258);
    foot.closeSubpath();
    QLinearGradient footShade(0, 246, 0, 268);
    footShade.setColorAt(0, QColor(84, 88, 96));
    footShade.setColorAt(1, QColor(32, 34, 38));
    p.setPen(QPen(QColor(18, 18, 22), 1.2));
    p.setBrush(footShade);
    p.drawPath(foot);

    QPainterPath shell;
    shell.moveTo(54, 248);
    shell.cubicTo(46, 190, 82, 138, 132, 136);
    shell.cubicTo(176, 134, 212, 172, 214, 248);
    shell.closeSubpath();
    QLinearGradient shellShade(70, 136, 180, 250);
    shellShade.setColorAt(0, QColor(253, 253, 253));
    shellShade.setColorAt(0.6, QColor(214, 218, 224));
    shellShade.setColorAt(1, QColor(156, 162, 172));
    p.setPen(QPen(QColor(88, 94, 104), 1.6));
    p.setBrush(shellShade);
    p.drawPath(shell);

    p.setPen(QPen(cNavy, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath band;
    band.moveTo(62, 224);
    band.cubicTo(96, 210, 170, 210, 208, 224);
    p.drawPath(band);
    Text(p, QRectF(96, 228, 80, 14), QStringLiteral("Orvo"), Font(11, true), cNavy);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(176, 190), 4, 4);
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
    p.drawLine(QPointF(70, 50), QPointF(96, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(cRed);
    p.drawPolygon(QPolygonF({ { 102, 124 }, { 84, 106 }, { 104, 100 } }));
}

void PaintCalibrateE(QPainter& p, const QSize&)
{
    WhiteTile(p);
    Orvo(p);
    PressedButton(p);
}

const PictureRegistry::Add sSheetBackground(
    QStringLiteral("SubWindowBackground.png"), cSheet, PaintSheetBackground);
const PictureRegistry::AddInstruction sCalibrateE(
    QStringLiteral("NyvelCalibrateE.png"), PaintCalibrateE);

} // namespace
