// The Orvo3 instruction pictures: the instrument on its white tile with its button pressed, and
// with the tube of its ambient light head pointing at a lamp. Each fills the sheet's 280 x 310
// picture field.
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace PaintKit;

namespace {

// The Orvo3's body: a slim wedge, its nose to the right, its name on the navy band, its
// status light; drawn in the field's coordinates with its foot at y = 268.
void Orvo3Body(QPainter& p)
{
    QPainterPath body;
    body.moveTo(48, 266);
    body.lineTo(50, 214);
    body.cubicTo(54, 170, 92, 142, 138, 140);
    body.cubicTo(186, 140, 222, 176, 226, 230);
    body.lineTo(228, 266);
    body.closeSubpath();
    QLinearGradient shade(60, 140, 200, 266);
    shade.setColorAt(0, QColor(70, 76, 86));
    shade.setColorAt(0.55, QColor(40, 44, 52));
    shade.setColorAt(1, QColor(18, 20, 24));
    p.setPen(QPen(QColor(8, 8, 10), 1.6));
    p.setBrush(shade);
    p.drawPath(body);

    p.setPen(QPen(QColor(230, 232, 236), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath band;
    band.moveTo(58, 222);
    band.cubicTo(100, 206, 176, 206, 220, 222);
    p.drawPath(band);
    Text(p, QRectF(86, 228, 108, 16), QStringLiteral("Orvo 3"), Font(12, true),
        QColor(236, 238, 242));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(188, 186), 4, 4);
}

// The standard or M3 measuring head under the body's nose.
void MeasuringHead(QPainter& p)
{
    QLinearGradient shade(150, 262, 150, 276);
    shade.setColorAt(0, QColor(150, 156, 166));
    shade.setColorAt(1, QColor(70, 74, 82));
    p.setPen(QPen(QColor(30, 32, 36), 1.2));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(120, 262, 92, 12), 3, 3);
}

void PaintWhiteCalibration(QPainter& p, const QSize&)
{
    WhiteTile(p);
    Orvo3Body(p);
    MeasuringHead(p);
    PressedButton(p);
}

// A lamp at the right edge, shining to the left.
void Lamp(QPainter& p)
{
    QRadialGradient light(QPointF(262, 214), 130);
    light.setColorAt(0, QColor(255, 236, 150, 200));
    light.setColorAt(1, QColor(255, 236, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(262, 214), 130, 130);
    p.setPen(QPen(QColor(60, 62, 68), 3));
    p.drawLine(QPointF(268, 232), QPointF(268, 300));
    p.drawLine(QPointF(250, 300), QPointF(280, 300));
    QPainterPath shade;
    shade.moveTo(276, 190);
    shade.lineTo(252, 200);
    shade.lineTo(252, 228);
    shade.lineTo(276, 238);
    shade.closeSubpath();
    p.setBrush(QColor(80, 84, 92));
    p.drawPath(shade);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 200));
    p.drawEllipse(QPointF(252, 214), 5, 12);
}

// The instrument held with the tube of its ambient light head pointing at the lamp.
void PaintAmbientHead(QPainter& p, const QSize&)
{
    Lamp(p);
    p.save();
    p.translate(-34, -20);
    Orvo3Body(p);
    QLinearGradient tube(0, 222, 0, 254);
    tube.setColorAt(0, QColor(250, 250, 252));
    tube.setColorAt(0.5, QColor(210, 214, 220));
    tube.setColorAt(1, QColor(150, 156, 166));
    p.setPen(QPen(QColor(60, 64, 72), 1.4));
    p.setBrush(tube);
    p.drawRect(QRectF(224, 222, 40, 32));
    p.setBrush(QColor(255, 244, 190));
    p.drawEllipse(QRectF(258, 222, 10, 32));
    PressedButton(p);
    p.restore();
}

const PictureRegistry::AddInstruction sWhiteCalibration(
    QStringLiteral("orvo-3-white-cal.png"), PaintWhiteCalibration);
const PictureRegistry::AddInstruction sAmbientHead(
    QStringLiteral("orvo-3-tubus.png"), PaintAmbientHead);

} // namespace
