// The pictures of the service functions: the restore sheet's warning sign, the lamp test's
// timer, and the white transfer's steps (the Orvo on its own at the computer, on the table's
// white base, and plugged into the table, in the looks of the older and the newer Orvo).
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

using namespace PaintKit;

namespace {

const QColor cCable(40, 42, 46);

// The triangle follows the given size, but the mark's heights are fixed to suit the registered 54
// x 54: the stroke runs from 18 to 34 and the dot sits at 42, above the base at 54 - 4 = 50.
// Another height needs new values for the mark.
void PaintWarning(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QPolygonF triangle({ { w / 2, 3 }, { w - 3, h - 4 }, { 3, h - 4 } });
    QLinearGradient amber(0, 0, 0, h);
    amber.setColorAt(0, QColor(255, 214, 64));
    amber.setColorAt(1, QColor(236, 160, 20));
    p.setPen(QPen(QColor(120, 80, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(amber);
    p.drawPolygon(triangle);
    p.setPen(QPen(QColor(30, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w / 2, 18), QPointF(w / 2, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(w / 2, 42), 3.2, 3.2);
}

// The Orvo from the side in the rectangle, nose to the right; the newer one has the navy shell.
void SideOrvo(QPainter& p, const QRectF& r, bool newer)
{
    // The shell's control points are fractions of the rectangle, so its shape scales with it,
    // while the foot, the light's radius and the lettering keep their pixel sizes.
    QPainterPath shell;
    shell.moveTo(r.left(), r.bottom());
    shell.cubicTo(r.left() - r.width() * 0.05, r.top() + r.height() * 0.3,
        r.left() + r.width() * 0.3, r.top(), r.center().x(), r.top());
    shell.cubicTo(r.right() - r.width() * 0.15, r.top(), r.right(), r.top() + r.height() * 0.4,
        r.right(), r.bottom());
    shell.closeSubpath();
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    if (newer) {
        shade.setColorAt(0, QColor(90, 120, 176));
        shade.setColorAt(1, QColor(14, 36, 84));
    } else {
        shade.setColorAt(0, QColor(252, 252, 252));
        shade.setColorAt(1, QColor(160, 166, 176));
    }
    p.setPen(QPen(QColor(50, 56, 66), 1.5));
    p.setBrush(shade);
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 32, 36));
    // The foot reaches 2 beyond the rectangle at the left, right and bottom, so it overlaps
    // whatever the Orvo stands on and leaves no gap.
    p.drawRoundedRect(QRectF(r.left() - 2, r.bottom() - 6, r.width() + 4, 8), 3, 3);
    p.setBrush(QColor(60, 200, 90));
    // In the timer's rectangle (70, 170, 140, 80) the light falls at x = 140 + 28 = 168 and y =
    // 170 + 28 = 198.
    p.drawEllipse(QPointF(r.center().x() + r.width() * 0.2, r.top() + r.height() * 0.35), 3, 3);
    Text(p, QRectF(r.left(), r.center().y(), r.width(), 14), QStringLiteral("Orvo"), Font(10, true),
        newer ? QColor(230, 236, 250) : cNavy);
}

// The white tile under an Orvo.
void Tile(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(20, 21, 24), 1));
    p.setBrush(QColor(40, 42, 48));
    p.drawRoundedRect(r, 4, 4);
    p.setBrush(QColor(250, 250, 250));
    // The white part loses 8 in height, so a holder 22 high shows 14 of white, and one of 8 or
    // less would show none.
    p.drawRoundedRect(r.adjusted(10, 3, -10, -5), 2, 2);
}

// The Travo table from the side: its base plate with the white reference and the carriage arm.
void Table(QPainter& p, const QRectF& r)
{
    // The gradient spans the whole table, not just the plate, so the plate shows only its dark
    // end: in a table 200 high it starts at 178 / 200 = 0.89.
    QLinearGradient plate(r.topLeft(), r.bottomLeft());
    plate.setColorAt(0, QColor(214, 218, 224));
    plate.setColorAt(1, QColor(140, 146, 156));
    p.setPen(QPen(QColor(60, 64, 72), 1.4));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(r.left(), r.bottom() - 22, r.width(), 22), 4, 4);
    p.setBrush(QColor(120, 126, 136));
    // The column ends where the plate begins, 22 above the bottom. The arm starts at the column's
    // top left corner and stops 22 short of the right edge.
    p.drawRect(QRectF(r.left() + 8, r.top(), 14, r.height() - 22));
    p.drawRect(QRectF(r.left() + 8, r.top(), r.width() - 30, 12));
    Text(p, QRectF(r.left() + 30, r.bottom() - 20, 80, 18), QStringLiteral("Travo"), Font(11, true),
        cNavy);
}

// The computer's screen and keyboard, seen from the front.
void Computer(QPainter& p, const QRectF& r)
{
    // The screen takes 70% of the height, a gap 8% and the keyboard the remaining 22%. The
    // keyboard juts out 8 on either side of the rectangle.
    Panel(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.7), 4, QColor(70, 74, 84),
        QColor(30, 32, 38), QColor(10, 10, 12));
    // Panel restores the painter, so the caller's old pen would otherwise outline the screen and
    // keyboard.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(QRectF(r.left() + 6, r.top() + 6, r.width() - 12, r.height() * 0.7 - 12));
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(
        QRectF(r.left() - 8, r.top() + r.height() * 0.78, r.width() + 16, r.height() * 0.22), 3, 3);
}

void Cable(QPainter& p, const QPointF& from, const QPointF& to)
{
    QPainterPath cable;
    cable.moveTo(from);
    // Both control points lie straight below or above their ends, 40 under the mean height, which
    // makes the cable sag. From (60, 190) to (200, 122) the mean is 156, so both are at y = 196.
    cable.cubicTo(QPointF(from.x(), (from.y() + to.y()) / 2 + 40),
        QPointF(to.x(), (from.y() + to.y()) / 2 + 40), to);
    p.setPen(QPen(cCable, 4, Qt::SolidLine, Qt::RoundCap));
    // Without this the brush left by the previous shape would fill the area between the curve and
    // its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
}

void CrossOut(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(cRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-12, -12), c + QPointF(12, 12));
    p.drawLine(c + QPointF(12, -12), c + QPointF(-12, 12));
}

void PaintTimer(QPainter& p, bool newer)
{
    Tile(p, QRectF(40, 250, 200, 22));
    SideOrvo(p, QRectF(70, 170, 140, 80), newer);
    const QPointF c(140, 90);
    p.setPen(QPen(cNavy, 4));
    p.setBrush(QColor(252, 252, 252));
    p.drawEllipse(c, 56, 56);
    p.setPen(QPen(cNavy, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // The ticks are 30 degrees apart, starting at three o'clock. Since y grows downwards, a
        // growing angle runs clockwise, so i = 3 is at six o'clock.
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(46 * std::cos(a), 46 * std::sin(a)),
            c + QPointF(52 * std::cos(a), 52 * std::sin(a)));
    }
    // Ten minutes of the hour, shaded.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 255, 110));
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock. So 90
    // starts at twelve and -60 sweeps clockwise to two, a sixth of the hour. Radius 44 stays
    // inside the ticks, which begin at 46.
    p.drawPie(QRectF(c.x() - 44, c.y() - 44, 88, 88), 90 * 16, -60 * 16);
    p.setPen(QPen(cNight, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -40));
    // Here a negative angle points up, unlike in drawPie. The hand ends near (173, 71), at two
    // o'clock, along the pie's far edge.
    p.drawLine(c, c + QPointF(38 * std::cos(-M_PI / 6), 38 * std::sin(-M_PI / 6)));
}

void PaintStandalone(QPainter& p, const QSize&)
{
    Computer(p, QRectF(150, 30, 110, 90));
    Tile(p, QRectF(20, 250, 150, 20));
    SideOrvo(p, QRectF(40, 180, 110, 70), false);
    Cable(p, QPointF(60, 190), QPointF(200, 122));
    // The table stays out of it.
    Table(p, QRectF(170, 190, 100, 90));
    // Drawn last, so that the cross lies over the table's top left corner.
    CrossOut(p, QPointF(170, 180));
}

void PaintWhiteBase(QPainter& p, const QSize&)
{
    // The heights build on each other: the table's bottom is 270, so its plate starts at 248; the
    // white base fills 240 to 248, and the Orvo's rectangle ends at 240. Moving one means moving
    // the others.
    Table(p, QRectF(20, 70, 240, 200));
    p.setPen(QPen(QColor(160, 162, 166), 1));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(QRectF(70, 240, 150, 8));
    SideOrvo(p, QRectF(90, 170, 110, 70), false);
    // The height wheel, turned clockwise.
    const QPointF wheel(40, 150);
    p.setPen(QPen(QColor(40, 42, 46), 2));
    p.setBrush(QColor(90, 94, 104));
    p.drawEllipse(wheel, 16, 16);
    p.setPen(QPen(cRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at the upper left, 120 degrees, and the negative span takes it clockwise over
    // the top and right to the lower left.
    p.drawArc(QRectF(wheel.x() - 26, wheel.y() - 26, 52, 52), 120 * 16, -240 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(cRed);
    // The head's tip is at the circle's leftmost point, x = 40 - 26 = 14, pointing up, which is
    // clockwise there. Its corners do not follow the wheel variable.
    p.drawPolygon(QPolygonF({ { 14, 146 }, { 22, 158 }, { 6, 158 } }));
}

void PaintReplug(QPainter& p, bool newer)
{
    Table(p, QRectF(20, 110, 240, 170));
    SideOrvo(p, QRectF(60, 30, 120, 76), newer);
    // Its cable goes into the table's own socket.
    Cable(p, QPointF(80, 60), QPointF(236, 250));
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(60, 62, 68));
    // The socket is drawn after the cable so that it hides the cable's end at (236, 250). It
    // stands just above the plate, whose top is at 280 - 22 = 258.
    p.drawRect(QRectF(228, 246, 18, 10));
    p.setPen(QPen(cGreen, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 220), QPointF(226, 246));
}

// Registered with Add, so it has its own size and gets no recess behind it.
const PictureRegistry::Add sWarning(QStringLiteral("warning.png"), QSize(54, 54), PaintWarning);
// PaintFunction passes only the painter and the size, so a lambda fixes which Orvo is drawn. This
// name and Orvo3TimerE.png give the same picture.
const PictureRegistry::AddInstruction sTimer(
    QStringLiteral("NyvelTimerE.png"), [](QPainter& p, const QSize&) { PaintTimer(p, true); });
const PictureRegistry::AddInstruction sTimerA(
    QStringLiteral("Orvo3TimerA.png"), [](QPainter& p, const QSize&) { PaintTimer(p, false); });
const PictureRegistry::AddInstruction sTimerE(
    QStringLiteral("Orvo3TimerE.png"), [](QPainter& p, const QSize&) { PaintTimer(p, true); });
const PictureRegistry::AddInstruction sStandalone(QStringLiteral("TravoW1.jpg"), PaintStandalone);
const PictureRegistry::AddInstruction sWhiteBase(QStringLiteral("TravoW2.jpg"), PaintWhiteBase);
const PictureRegistry::AddInstruction sReplugA(QStringLiteral("Travo2NyvelRevA.png"),
    [](QPainter& p, const QSize&) { PaintReplug(p, false); });
const PictureRegistry::AddInstruction sReplugE(
    QStringLiteral("Travo2NyvelRevE.png"), [](QPainter& p, const QSize&) { PaintReplug(p, true); });

} // namespace
