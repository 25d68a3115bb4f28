// The dial sheet of the Dablo: the instrument seen from the front with its dial, its window in
// one of the four positions, in either housing colour; the arrows that say which way to turn
// it; and the circle on the target position. The positions lie on the dial around its centre:
// down at the bottom, calibration lower left, projector left, ambient at the top, where the
// sheet puts its circle.
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace PaintKit;

namespace {

const QSize cPicture(280, 310);
const QSize cCircle(40, 40);
const QPointF cCentre(156, 160);
constexpr qreal cDialRadius = 97;
constexpr qreal cArrowRadius = 134;
constexpr qreal cPi = 3.14159265358979323846;
// Screen angles of the positions (y grows downwards).
constexpr qreal cAngles[4] = { 90, 135, 180, 270 };

QPointF OnCircle(qreal radius, qreal degrees)
{
    const qreal a = degrees * cPi / 180.0;
    return cCentre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

void PaintDablo(QPainter& p, int position, bool white)
{
    const QColor housing = white ? QColor(236, 236, 232) : QColor(40, 42, 46);
    QRadialGradient shadow(cCentre + QPointF(6, 10), 128);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(cCentre + QPointF(6, 10), 128, 128);

    QRadialGradient body(cCentre - QPointF(40, 40), 170);
    body.setColorAt(0, housing.lighter(white ? 104 : 190));
    body.setColorAt(1, housing.darker(white ? 118 : 130));
    p.setPen(QPen(white ? QColor(150, 152, 156) : QColor(8, 8, 10), 2));
    p.setBrush(body);
    p.drawEllipse(cCentre, 118, 118);

    // The dial ring with a mark at each position.
    QRadialGradient silver(cCentre - QPointF(30, 30), 140);
    silver.setColorAt(0, QColor(232, 234, 238));
    silver.setColorAt(1, QColor(128, 132, 140));
    p.setPen(QPen(QColor(70, 72, 78), 1.5));
    p.setBrush(silver);
    p.drawEllipse(cCentre, cDialRadius + 14, cDialRadius + 14);
    p.setBrush(body);
    p.drawEllipse(cCentre, cDialRadius - 14, cDialRadius - 14);
    p.setBrush(QColor(70, 72, 78));
    for (const qreal angle : cAngles)
        p.drawEllipse(OnCircle(cDialRadius + 9, angle), 2.5, 2.5);

    Text(p, QRectF(cCentre.x() - 60, cCentre.y() - 14, 120, 28), QStringLiteral("Dablo"),
        Font(22, true), white ? cNavy : QColor(228, 228, 228));

    // The window in the dial, where the dial stands.
    const QPointF window = OnCircle(cDialRadius, cAngles[position]);
    QRadialGradient glass(window - QPointF(4, 4), 14);
    glass.setColorAt(0, QColor(96, 124, 160));
    glass.setColorAt(1, QColor(10, 14, 24));
    p.setPen(QPen(QColor(20, 20, 24), 1.5));
    p.setBrush(glass);
    p.drawEllipse(window, 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(window - QPointF(4, 4), 3, 2);
}

// An arc outside the dial that ends in a head at the target, coming from below (the lower
// positions, smaller angles) or from above.
void PaintArrow(QPainter& p, int target, bool fromBelow)
{
    const qreal end = cAngles[target] + (fromBelow ? -6 : 6);
    const qreal start = end + (fromBelow ? -42 : 42);
    QPainterPath arc;
    arc.moveTo(OnCircle(cArrowRadius, start));
    for (int i = 1; i <= 24; ++i)
        arc.lineTo(OnCircle(cArrowRadius, start + (end - start) * i / 24.0));
    p.setPen(QPen(cGreen, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    const QPointF tip = OnCircle(cArrowRadius, end + (fromBelow ? 6 : -6));
    const QPointF back = OnCircle(cArrowRadius, end - (fromBelow ? 4 : -4));
    const QPointF out = OnCircle(cArrowRadius + 11, end - (fromBelow ? 4 : -4)) - back;
    p.setPen(QPen(cGreen.darker(130), 1));
    p.setBrush(cGreen);
    p.drawPolygon(QPolygonF({ tip, back + out, back - out }));
}

void PaintCircle(QPainter& p, const QSize&)
{
    p.setPen(QPen(QColor(220, 30, 30), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 20), 16, 16);
}

struct DialPicture
{
    const char* name;
    int position;
    bool white;
};

const DialPicture cDialPictures[] = {
    { "DabloSubstrateWhite.png", 0, true },
    { "DabloWhiteTileWhite.png", 1, true },
    { "DabloProjectorWhite.png", 2, true },
    { "DabloAmbientWhite.png", 3, true },
    { "DabloSubstrateBlack.png", 0, false },
    { "DabloWhiteTileBlack.png", 1, false },
    { "DabloProjectorBlack.png", 2, false },
    { "DabloAmbientBlack.png", 3, false },
};

struct ArrowPicture
{
    const char* name;
    int target;
    bool fromBelow;
};

const ArrowPicture cArrowPictures[] = {
    { "DabloArrowWhiteTileFromBelow.png", 1, true },
    { "DabloArrowProjectorFromBelow.png", 2, true },
    { "DabloArrowAmbientFromBelow.png", 3, true },
    { "DabloArrowProjectorFromAbove.png", 2, false },
    { "DabloArrowWhiteTileFromAbove.png", 1, false },
    { "DabloArrowSubstrateFromAbove.png", 0, false },
};

// One registration per picture, made at start-up from the tables.
const bool sRegistered = [] {
    for (const DialPicture& picture : cDialPictures)
        PictureRegistry::Add(
            QString::fromLatin1(picture.name), cPicture, [picture](QPainter& p, const QSize&) {
                PaintDablo(p, picture.position, picture.white);
            });
    for (const ArrowPicture& picture : cArrowPictures)
        PictureRegistry::Add(
            QString::fromLatin1(picture.name), cPicture, [picture](QPainter& p, const QSize&) {
                PaintArrow(p, picture.target, picture.fromBelow);
            });
    PictureRegistry::Add(QStringLiteral("DabloCircleTarget.png"), cCircle, PaintCircle);
    return true;
}();

} // namespace
