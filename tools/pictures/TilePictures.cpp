// The device strip's tile pictures: one schematic drawing per instrument model, and the mask
// behind the selected tile. Each drawing fills an 86 x 86 field, the tile's picture size.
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

const QSize cTile(86, 86);

void GroundShadow(QPainter& p, const QRectF& r)
{
    QRadialGradient shade(r.center(), r.width() / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(r.center());
    p.scale(1, r.height() / r.width());
    p.translate(-r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(r.center()), r.width() / 2, r.width() / 2);
    p.restore();
}

void Cable(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 42, 46), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(110, 114, 120), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-0.6, -0.6));
    p.restore();
}

// A flat face lit from the top left; the pen stays set for the faces drawn after it.
void LitFace(
    QPainter& p, const QPolygonF& face, const QColor& light, const QColor& dark, const QColor& edge)
{
    const QRectF r = face.boundingRect();
    QLinearGradient shade(r.topRight(), r.bottomLeft());
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.setPen(QPen(edge, 1));
    p.setBrush(shade);
    p.drawPolygon(face);
}

// The handheld spectrophotometer from the side, nose to the right. Drawn in the tile's field.
void DrawOrvo(QPainter& p, bool withCable)
{
    GroundShadow(p, QRectF(10, 66, 68, 10));
    if (withCable) {
        QPainterPath cable;
        cable.moveTo(16, 54);
        cable.cubicTo(4, 56, 6, 76, 2, 84);
        Cable(p, cable);
    }
    // Foot: the dark base plate that rests on the sample.
    QPainterPath foot;
    foot.moveTo(14, 60);
    foot.lineTo(74, 60);
    foot.quadTo(77, 60, 76, 64);
    foot.lineTo(75, 68);
    foot.quadTo(74, 71, 70, 71);
    foot.lineTo(18, 71);
    foot.quadTo(14, 71, 13, 67);
    foot.closeSubpath();
    QLinearGradient footShade(0, 60, 0, 71);
    footShade.setColorAt(0, QColor(80, 84, 92));
    footShade.setColorAt(1, QColor(30, 32, 36));
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(footShade);
    p.drawPath(foot);
    // The measuring aperture under the nose.
    p.setBrush(QColor(15, 15, 18));
    p.drawRoundedRect(QRectF(56, 70, 12, 3), 1.5, 1.5);

    // Shell.
    QPainterPath shell;
    shell.moveTo(15, 61);
    shell.cubicTo(13, 40, 26, 22, 44, 21);
    shell.cubicTo(60, 20, 73, 34, 74, 61);
    shell.closeSubpath();
    QLinearGradient shellShade(20, 20, 60, 62);
    shellShade.setColorAt(0, QColor(252, 252, 252));
    shellShade.setColorAt(0.6, QColor(214, 218, 224));
    shellShade.setColorAt(1, QColor(160, 166, 176));
    p.setPen(QPen(QColor(90, 96, 106), 1.2));
    p.setBrush(shellShade);
    p.drawPath(shell);
    // The navy band and the measuring button on top.
    p.setPen(QPen(cNavy, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath band;
    band.moveTo(18, 52);
    band.cubicTo(30, 47, 58, 47, 72, 52);
    p.drawPath(band);
    QRadialGradient button(QPointF(44, 24), 9);
    button.setColorAt(0, QColor(90, 150, 230));
    button.setColorAt(1, QColor(20, 70, 150));
    p.setPen(QPen(QColor(10, 40, 90), 1));
    p.setBrush(button);
    p.drawEllipse(QRectF(37, 21, 15, 6));
    // Status light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(62, 38), 1.8, 1.8);
}

// The third generation: a graphite body with an exchangeable measuring head at the nose.
void DrawOrvo3(QPainter& p)
{
    GroundShadow(p, QRectF(8, 66, 72, 10));
    QPainterPath cable;
    cable.moveTo(14, 50);
    cable.cubicTo(2, 54, 6, 76, 2, 84);
    Cable(p, cable);

    QPainterPath body;
    body.moveTo(12, 68);
    body.lineTo(12, 44);
    body.cubicTo(12, 30, 22, 24, 36, 24);
    body.lineTo(54, 26);
    body.lineTo(54, 68);
    body.closeSubpath();
    QLinearGradient shade(12, 24, 54, 68);
    shade.setColorAt(0, QColor(120, 126, 136));
    shade.setColorAt(0.5, QColor(72, 76, 84));
    shade.setColorAt(1, QColor(40, 42, 48));
    p.setPen(QPen(QColor(20, 22, 26), 1.2));
    p.setBrush(shade);
    p.drawPath(body);

    // The head: its own part, with a coloured ring that tells which head it is.
    QPainterPath head;
    head.moveTo(56, 28);
    head.cubicTo(70, 29, 78, 40, 78, 56);
    head.lineTo(78, 68);
    head.lineTo(56, 68);
    head.closeSubpath();
    QLinearGradient headShade(56, 28, 78, 68);
    headShade.setColorAt(0, QColor(236, 238, 242));
    headShade.setColorAt(1, QColor(170, 176, 186));
    p.setPen(QPen(QColor(70, 76, 86), 1.2));
    p.setBrush(headShade);
    p.drawPath(head);
    p.setPen(QPen(QColor(20, 160, 170), 3));
    p.drawLine(QPointF(57, 62), QPointF(77, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 18));
    p.drawRoundedRect(QRectF(60, 67, 14, 4), 1.5, 1.5);

    // Display and button on the body.
    p.setBrush(QColor(18, 40, 60));
    p.setPen(QPen(QColor(140, 150, 160), 0.8));
    p.drawRoundedRect(QRectF(20, 36, 26, 12), 2, 2);
    p.setPen(QPen(QColor(90, 220, 230), 1.2));
    p.drawLine(QPointF(24, 42), QPointF(40, 42));
    QRadialGradient button(QPointF(32, 27), 6);
    button.setColorAt(0, QColor(90, 220, 230));
    button.setColorAt(1, QColor(10, 120, 130));
    p.setPen(QPen(QColor(5, 70, 80), 1));
    p.setBrush(button);
    p.drawEllipse(QRectF(26, 25, 13, 4.5));
}

// The scanning table in a slanted view: base plate, rail, carriage and height wheel.
void DrawTravo(QPainter& p)
{
    GroundShadow(p, QRectF(2, 64, 84, 14));
    // Base plate with its front edge.
    LitFace(p, QPolygonF({ { 4, 64 }, { 64, 64 }, { 84, 46 }, { 24, 46 } }), QColor(246, 247, 249),
        QColor(200, 205, 212), QColor(100, 106, 116));
    const QPolygonF edge({ { 4, 64 }, { 64, 64 }, { 84, 46 }, { 84, 50 }, { 64, 69 }, { 4, 69 } });
    p.setBrush(QColor(130, 136, 146));
    p.drawPolygon(edge);
    // White reference in the front left corner.
    const QPolygonF white({ { 10, 62 }, { 22, 62 }, { 27, 57 }, { 15, 57 } });
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(white);

    // Rail along the back.
    const QPolygonF rail({ { 24, 46 }, { 84, 46 }, { 84, 39 }, { 24, 39 } });
    QLinearGradient railShade(0, 39, 0, 46);
    railShade.setColorAt(0, QColor(90, 96, 106));
    railShade.setColorAt(1, QColor(40, 44, 50));
    p.setPen(QPen(QColor(20, 22, 26), 1));
    p.setBrush(railShade);
    p.drawPolygon(rail);
    p.setPen(QPen(cNavy, 1.6));
    p.drawLine(QPointF(26, 42.5), QPointF(82, 42.5));

    // Carriage: a column on the rail and an arm reaching forward over the plate.
    QLinearGradient metal(0, 0, 10, 0);
    metal.setColorAt(0, QColor(190, 196, 204));
    metal.setColorAt(1, QColor(110, 116, 126));
    p.setPen(QPen(QColor(60, 64, 72), 1));
    p.setBrush(metal);
    p.drawRect(QRectF(50, 24, 8, 18));
    const QPolygonF arm({ { 50, 24 }, { 58, 24 }, { 44, 38 }, { 36, 38 } });
    p.drawPolygon(arm);
    // Height adjustment wheel at the right end.
    QRadialGradient wheel(QPointF(79, 54), 6);
    wheel.setColorAt(0, QColor(90, 96, 106));
    wheel.setColorAt(1, QColor(30, 32, 36));
    p.setBrush(wheel);
    p.drawEllipse(QRectF(74, 50, 9, 9));
}

void DrawTravoWithOrvo(QPainter& p)
{
    DrawTravo(p);
    // The Orvo sits in the carriage, on the plate, half size.
    p.save();
    p.translate(20, 24);
    p.scale(0.56, 0.56);
    DrawOrvo(p, false);
    p.restore();
}

// The consumer instrument from above: a black body with its dial ring around the lens.
void DrawDablo(QPainter& p)
{
    GroundShadow(p, QRectF(12, 68, 62, 12));
    QPainterPath cable;
    cable.moveTo(43, 12);
    cable.cubicTo(43, 6, 52, 4, 56, 0);
    Cable(p, cable);

    const QRectF body(14, 10, 58, 64);
    QLinearGradient black(body.topLeft(), body.bottomRight());
    black.setColorAt(0, QColor(90, 92, 98));
    black.setColorAt(0.4, QColor(34, 35, 38));
    black.setColorAt(1, QColor(10, 10, 12));
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    p.setBrush(black);
    p.drawRoundedRect(body, 26, 28);

    // The dial: a silver ring with its position marks and the pointer.
    const QPointF c(43, 44);
    QRadialGradient silver(c - QPointF(6, 6), 24);
    silver.setColorAt(0, QColor(236, 238, 242));
    silver.setColorAt(1, QColor(120, 124, 132));
    p.setPen(QPen(QColor(60, 62, 66), 1));
    p.setBrush(silver);
    p.drawEllipse(c, 20, 20);
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(c, 13, 13);
    p.setPen(QPen(QColor(40, 42, 46), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(15 * std::cos(a), 15 * std::sin(a)),
            c + QPointF(18 * std::cos(a), 18 * std::sin(a)));
    }
    p.setPen(QPen(QColor(230, 90, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -14), c + QPointF(0, -19.5));
    // The lens with a glint.
    QRadialGradient glass(c - QPointF(3, 3), 9);
    glass.setColorAt(0, QColor(80, 110, 150));
    glass.setColorAt(1, QColor(8, 12, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(c, 8, 8);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c - QPointF(3, 3), 2, 1.4);
    // Status light.
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(43, 18), 1.6, 1.6);
}

// The chart reader: a desk box with a printed test chart going into its slot.
void DrawStrel(QPainter& p)
{
    GroundShadow(p, QRectF(4, 62, 80, 14));
    // Box: top face and front face.
    LitFace(p, QPolygonF({ { 10, 40 }, { 62, 40 }, { 78, 28 }, { 26, 28 } }), QColor(240, 242, 245),
        QColor(196, 200, 208), QColor(90, 96, 106));
    const QPolygonF side({ { 62, 40 }, { 78, 28 }, { 78, 52 }, { 62, 66 } });
    p.setBrush(QColor(140, 146, 156));
    p.drawPolygon(side);
    QLinearGradient front(0, 40, 0, 66);
    front.setColorAt(0, QColor(210, 214, 220));
    front.setColorAt(1, QColor(160, 166, 176));
    p.setBrush(front);
    p.drawRect(QRectF(10, 40, 52, 26));
    // Slot and the chart in it, with its rows of colour patches.
    p.setBrush(QColor(30, 32, 36));
    p.drawRect(QRectF(14, 46, 44, 3));
    const QPolygonF chart({ { 16, 47 }, { 56, 47 }, { 50, 80 }, { 6, 80 } });
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(chart);
    const QColor patches[] = { QColor(220, 40, 40), QColor(240, 200, 30), QColor(40, 170, 70),
        QColor(30, 150, 220), QColor(60, 60, 200), QColor(200, 60, 170), QColor(40, 40, 40),
        QColor(150, 150, 150) };
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            const qreal y = 56 + row * 7.5;
            const qreal slant = (y - 47) / 33.0 * 8;
            const qreal x = 17 - slant + col * 6.2;
            p.setBrush(patches[(row * 3 + col) % 8]);
            p.drawRect(QRectF(x, y, 4.8, 5.5));
        }
    }
    // Status light and the maker's stripe.
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPointF(70, 38), 1.8, 1.8);
    p.setPen(QPen(cNavy, 1.6));
    p.drawLine(QPointF(12, 62), QPointF(60, 62));
}

// The colorimeter hangs on its cable in front of a screen: counterweight above, lens below.
void DrawGlimo(QPainter& p)
{
    QPainterPath cable;
    cable.moveTo(43, 0);
    cable.lineTo(43, 22);
    Cable(p, cable);
    // Counterweight bead on the cable.
    QLinearGradient bead(38, 0, 48, 0);
    bead.setColorAt(0, QColor(170, 174, 182));
    bead.setColorAt(1, QColor(70, 74, 82));
    p.setPen(QPen(QColor(40, 42, 46), 0.8));
    p.setBrush(bead);
    p.drawRoundedRect(QRectF(38.5, 6, 9, 10), 2, 2);

    const QPointF c(43, 52);
    GroundShadow(p, QRectF(16, 76, 54, 8));
    QRadialGradient body(c - QPointF(10, 12), 40);
    body.setColorAt(0, QColor(120, 124, 132));
    body.setColorAt(0.6, QColor(50, 52, 58));
    body.setColorAt(1, QColor(20, 21, 24));
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.setBrush(body);
    p.drawEllipse(c, 30, 30);
    // Suction ring, diffuser and lens.
    p.setPen(QPen(QColor(160, 166, 176), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 24, 24);
    QRadialGradient frost(c - QPointF(4, 4), 16);
    frost.setColorAt(0, QColor(255, 255, 255));
    frost.setColorAt(1, QColor(190, 200, 214));
    p.setPen(QPen(QColor(120, 126, 136), 1));
    p.setBrush(frost);
    p.drawEllipse(c, 13, 13);
    p.setPen(QPen(QColor(20, 160, 170), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6, 6);
    // Strain relief where the cable enters.
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(40, 42, 46));
    p.drawRoundedRect(QRectF(39, 19, 8, 6), 1.5, 1.5);
}

void DrawSelectorMask(QPainter& p, const QSize& size)
{
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    Panel(p, r, 9, QColor(214, 228, 248), QColor(170, 196, 232), cNavy, 1.6);
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.top() + 30));
    gloss.setColorAt(0, QColor(255, 255, 255, 140));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -r.height() + 30), 7, 7);
}

// Tile pictures are drawn in the 86 x 86 field, whatever size they are registered at.
PictureRegistry::PaintFunction InTile(void (*draw)(QPainter&))
{
    return [draw](QPainter& p, const QSize& size) {
        p.scale(size.width() / qreal(cTile.width()), size.height() / qreal(cTile.height()));
        draw(p);
    };
}

void DrawOrvoWithCable(QPainter& p)
{
    DrawOrvo(p, true);
}

const PictureRegistry::Add sOrvo(QStringLiteral("DL_Orvo2.png"), cTile, InTile(DrawOrvoWithCable));
const PictureRegistry::Add sTravo(QStringLiteral("DL_Travo2.png"), cTile, InTile(DrawTravo));
const PictureRegistry::Add sTravoOrvo(
    QStringLiteral("DL_Travo2_Orvo2.png"), cTile, InTile(DrawTravoWithOrvo));
const PictureRegistry::Add sDablo(QStringLiteral("DL_DabloBlack.png"), cTile, InTile(DrawDablo));
const PictureRegistry::Add sStrel(QStringLiteral("DL_Strel.png"), cTile, InTile(DrawStrel));
const PictureRegistry::Add sGlimo(QStringLiteral("DL_Glimo2.png"), cTile, InTile(DrawGlimo));
const PictureRegistry::Add sOrvo3(QStringLiteral("DL_Orvo3.png"), cTile, InTile(DrawOrvo3));
const PictureRegistry::Add sMask(
    QStringLiteral("DL_SelectorMask.png"), QSize(96, 108), DrawSelectorMask);

} // namespace
