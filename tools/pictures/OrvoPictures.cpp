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
