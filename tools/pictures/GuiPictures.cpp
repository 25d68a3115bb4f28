// The main window's background, its buttons, the outcome marks, the About picture (also the
// splash screen) and the message-box icons.
#include "PaintKit.h"
#include "PictureRegistry.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

using namespace PaintKit;

namespace {

// The main window's widgets lie over these areas of the background.
const QRectF cStripArea(76, 36, 288, 118);
// Log area; PaintMainWindow draws the sheet 6 pixels larger on each side, so it runs from x 70 to
// 668 and lines up with the run line, the progress panel and the footer. A change here has to keep
// those edges together.
const QRectF cLogArea(76, 285, 586, 252);
const QSize cMainWindowSize(738, 576);

// Works only from fractions of the size it is given, so the main window and the About picture
// share it at different sizes. It covers the whole picture and therefore has to come before
// anything else.
void PaintBackdrop(QPainter& p, const QSize& size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(33, 64, 110));
    sky.setColorAt(0.45, QColor(20, 42, 76));
    sky.setColorAt(1, cNight);
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    // A faint light from the top right, where the name stands.
    QRadialGradient glow(QPointF(size.width() * 0.75, 0), size.width() * 0.6);
    glow.setColorAt(0, QColor(120, 170, 235, 70));
    glow.setColorAt(1, QColor(120, 170, 235, 0));
    p.fillRect(QRect(QPoint(0, 0), size), glow);

    // Fine diagonal lines give the surface a brushed look.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 8), 1));
    // Each line climbs to the right by the full height, so the first one starts that far left of
    // the picture: at height 576 it runs from x -576 at the bottom to the top left corner.
    // Starting at 0 would leave the upper left triangle without lines.
    for (int x = -size.height(); x < size.width(); x += 6)
        p.drawLine(x, size.height(), x + size.height(), 0);
    p.restore();
}

// The scale alone sets the ring, 46 * scale across, and the text sizes; the area gives the left
// edge, the vertical centre and the room for the text. Callers have to choose the two to match.
void PaintLogo(QPainter& p, const QRectF& area, qreal scale)
{
    // The mark: an aperture ring in spectral colours around a check mark.
    const qreal d = 46 * scale;
    const QRectF ring(area.left(), area.center().y() - d / 2, d, d);
    QConicalGradient conical(ring.center(), 90);
    // The first and last colours are equal because positions 0 and 1 of a conical gradient meet,
    // here at the top of the ring; different colours would show a seam there.
    const QColor stops[] = { QColor(215, 35, 35), QColor(245, 140, 30), QColor(230, 220, 40),
        QColor(40, 180, 80), QColor(20, 170, 220), QColor(40, 60, 220), QColor(110, 40, 170),
        QColor(215, 35, 35) };
    for (int i = 0; i < 8; ++i)
        conical.setColorAt(i / 7.0, stops[i]);
    p.save();
    p.setPen(QPen(QBrush(conical), 6 * scale));
    p.setBrush(QColor(255, 255, 255, 30));
    // The pen is 6 * scale wide and centred on the outline, so an inset of half that keeps the
    // outer edge of the stroke on the ring rectangle.
    p.drawEllipse(ring.adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale));
    QPainterPath check;
    check.moveTo(ring.left() + d * 0.30, ring.top() + d * 0.52);
    check.lineTo(ring.left() + d * 0.45, ring.top() + d * 0.67);
    check.lineTo(ring.left() + d * 0.72, ring.top() + d * 0.36);
    p.setPen(QPen(Qt::white, 5 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);

    // The width is counted from the ring and not from the gap after it, so the text may reach 10 *
    // scale past the area. In the main window that is x 592.8, just short of the plate at 594.
    const QRectF name(
        ring.right() + 10 * scale, area.top(), area.right() - ring.right(), area.height() * 0.62);
    p.setFont(Font(34 * scale, true));
    p.setPen(Qt::white);
    p.drawText(name, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Quillon"));
    p.setFont(Font(11.5 * scale));
    p.setPen(QColor(190, 210, 240));
    // The name sits on the bottom of the upper 62 percent and the tag hangs from the top of the
    // lower 38, so the two lines stay together whatever the height.
    const QRectF tag(name.left() + 2 * scale, name.bottom(), name.width(), area.height() * 0.38);
    p.drawText(tag, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Korvel instrument check"));
    p.restore();
}

// Paints from back to front, each shadow before its panel and each recess after it. Only the
// backdrop follows the size; the other coordinates are fixed for cMainWindowSize.
void PaintMainWindow(QPainter& p, const QSize& size)
{
    PaintBackdrop(p, size);

    // Device strip: a light tray that also holds the scroll bar shown for four instruments.
    const QRectF tray = cStripArea.adjusted(-6, -6, 6, 2);
    Shadow(p, tray, 8, 2);
    Panel(p, tray, 8, QColor(70, 98, 140), QColor(40, 62, 98), QColor(140, 170, 210));
    Recess(p, cStripArea.adjusted(-3, -3, 3, 0), 5, cPanel);

    PaintLogo(p, QRectF(384, 50, 200, 80), 0.88);

    // Help and Support sit on a small plate at the top right.
    const QRectF plate(594, 76, 75, 78);
    Shadow(p, plate, 8, 3);
    Panel(p, plate, 8, QColor(58, 86, 128), QColor(36, 58, 94), QColor(120, 150, 195));

    // The run line: Start, the outcome mark and the status text.
    const QRectF runLine(70, 159, 598, 33);
    Panel(
        p, runLine, 8, QColor(14, 30, 56, 200), QColor(24, 46, 80, 200), QColor(110, 140, 185, 90));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // The two rules divide the run line into fields 54 and 31 pixels wide and the rest, enough for
    // the Start button of 39 and the outcome mark of 20.
    p.drawLine(QPointF(124, 163), QPointF(124, 188));
    p.drawLine(QPointF(155, 163), QPointF(155, 188));

    // Progress: two troughs under their labels.
    Panel(p, QRectF(70, 204, 598, 64), 8, QColor(30, 54, 92, 160), QColor(18, 36, 64, 160),
        QColor(110, 140, 185, 120));
    Recess(p, QRectF(89, 235, 269, 22), 4, QColor(12, 24, 44));
    Recess(p, QRectF(375, 235, 269, 22), 4, QColor(12, 24, 44));

    // Log: a framed sheet.
    const QRectF sheet = cLogArea.adjusted(-6, -6, 6, 6);
    Shadow(p, sheet, 8);
    Panel(p, sheet, 8, QColor(70, 98, 140), QColor(40, 62, 98), QColor(140, 170, 210));
    Recess(p, cLogArea.adjusted(-3, -3, 3, 3), 5, cPanel);

    // Footer: a thin spectral rule and the maker's name.
    Spectrum(p, QRectF(70, 552, 598, 3), 1.5, 200);
    p.setFont(Font(10));
    p.setPen(QColor(160, 180, 210));
    p.drawText(QRectF(70, 557, 598, 16), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Korvel colour measurement"));
}

// The four states of an image button.
enum class State { Up, Over, Down, Disabled };

// Indexed by the number of the State, so the order here has to follow the enumerators.
const char* const cStateSuffix[] = { "Up.png", "Over.png", "Down.png", "Disabled.png" };

struct Face
{
    QColor top, bottom, border, ink;
    qreal shift; // the face sinks when pressed
};

// Derives the colours from the base colour, except when disabled: then the base is ignored and all
// buttons turn the same grey. Up leaves the switch for the last return.
Face FaceOf(State state, const QColor& base)
{
    switch (state) {
    case State::Over:
        return { base.lighter(150), base.lighter(115), QColor(235, 245, 255), Qt::white, 0 };
    case State::Down:
        return { base.darker(150), base.darker(115), base.darker(200), QColor(225, 235, 245), 1 };
    case State::Disabled:
        return { QColor(120, 126, 134), QColor(92, 98, 106), QColor(80, 86, 94),
            QColor(170, 175, 182), 0 };
    case State::Up:
        break;
    }
    return { base.lighter(125), base.darker(110), base.darker(160), Qt::white, 0 };
}

void PaintButtonFace(QPainter& p, const QSize& size, const Face& face)
{
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    Panel(p, r, 5, face.top, face.bottom, face.border);
    // Gloss on the upper half, not on a pressed face.
    if (face.shift == 0) {
        // The shift also serves as the sign of a pressed face, so the disabled face, whose shift
        // is 0, gets the gloss too.
        QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 90));
        gloss.setColorAt(1, QColor(255, 255, 255, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(
            QRectF(r.left() + 1.5, r.top() + 1.5, r.width() - 3, r.height() / 2 - 1), 4, 4);
    }
}

void PaintStartButton(QPainter& p, const QSize& size, State state)
{
    const Face face = FaceOf(state, cGreen);
    PaintButtonFace(p, size, face);
    // The triangle reaches 6 to the left and 8 to the right of cx, which puts its centre of
    // gravity 1.33 left of it. The added 1.5 brings that back to the middle: 19.67 on a button 39
    // wide, whose middle is 19.5.
    const qreal cx = size.width() / 2.0 + 1.5 + face.shift;
    const qreal cy = size.height() / 2.0 + face.shift;
    const QPolygonF play({ { cx - 6, cy - 8 }, { cx + 8, cy }, { cx - 6, cy + 8 } });
    p.setPen(Qt::NoPen);
    if (state != State::Disabled) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPolygon(play.translated(0, 1));
    }
    p.setBrush(face.ink);
    p.drawPolygon(play);
}

void PaintTextButton(QPainter& p, const QSize& size, State state, const QString& text)
{
    const Face face = FaceOf(state, QColor(52, 104, 176));
    PaintButtonFace(p, size, face);
    const QRectF r(face.shift, face.shift, size.width(), size.height());
    const QFont font = Font(11, true);
    if (state != State::Disabled)
        Text(p, r.translated(0, 1), text, font, QColor(0, 0, 0, 90));
    Text(p, r, text, font, face.ink);
}

// Registers the four state pictures of one image button.
struct ButtonPictures
{
    // All the work happens in the constructor; the object keeps nothing. The name is only the
    // stem: buttonStart becomes buttonStartUp.png, buttonStartOver.png and so on.
    ButtonPictures(const QString& name, const QSize& size,
        const std::function<void(QPainter&, const QSize&, State)>& paint)
    {
        for (int s = 0; s < 4; ++s) {
            const State state = State(s);
            // The lambda takes copies, because paint refers to a function object that may end with
            // the constructor call, and state belongs to one turn of the loop.
            PictureRegistry::Add(name + QLatin1String(cStateSuffix[s]), size,
                [paint, state](QPainter& p, const QSize& sz) { paint(p, sz, state); });
        }
    }
};

void PaintOutcome(QPainter& p, const QSize& size, bool pass)
{
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    const QColor base = pass ? QColor(40, 170, 70) : QColor(210, 45, 45);
    QRadialGradient ball(r.center() - QPointF(r.width() * 0.2, r.height() * 0.25), r.width());
    ball.setColorAt(0, base.lighter(150));
    ball.setColorAt(1, base.darker(120));
    p.setPen(QPen(base.darker(170), 1));
    p.setBrush(ball);
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, size.width() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Both directions use fractions of the width, so the marks are centred only in a square
    // picture.
    const qreal w = r.width();
    const QPointF o = r.topLeft();
    if (pass) {
        QPainterPath check;
        check.moveTo(o + QPointF(w * 0.27, w * 0.53));
        check.lineTo(o + QPointF(w * 0.44, w * 0.70));
        check.lineTo(o + QPointF(w * 0.74, w * 0.33));
        // The brush still holds the ball's gradient, and drawPath fills even an open path; without
        // this the check mark would be filled.
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
    } else {
        p.drawLine(o + QPointF(w * 0.32, w * 0.32), o + QPointF(w * 0.68, w * 0.68));
        p.drawLine(o + QPointF(w * 0.68, w * 0.32), o + QPointF(w * 0.32, w * 0.68));
    }
}

// The About picture: the dark top carries the name, the light band in the middle the
// centred text lines, the dark foot the version in white.
void PaintAbout(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    PaintBackdrop(p, size);

    // A reflectance curve over a spectral fill, the program's subject.
    QPainterPath curve;
    const QRectF plot(40, 150, w - 80, 95);
    curve.moveTo(plot.bottomLeft());
    for (int i = 0; i <= 100; ++i) {
        const qreal x = i / 100.0;
        // Over the whole range y stays between about 0.37 and 0.60, so the curve keeps inside the
        // plot. At x 0 it is 0.35 + 0.28 * sin(0.4) = 0.46, about 44 pixels above the lower edge.
        const qreal y = 0.35 + 0.28 * std::sin(x * 5.2 + 0.4) * std::exp(-x * 0.8) + 0.3 * x * x;
        curve.lineTo(plot.left() + x * plot.width(), plot.bottom() - y * plot.height());
    }
    curve.lineTo(plot.bottomRight());
    // The path is closed along the lower edge so that it can serve as a clip region for the
    // spectrum; the white line drawn later follows the same closed outline.
    curve.closeSubpath();
    p.save();
    p.setClipPath(curve);
    Spectrum(p, plot, 0, 170);
    // Ends the clipping; otherwise the outline, the logo and the band would show only inside the
    // curve.
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath line = curve;
    p.drawPath(line);

    PaintLogo(p, QRectF(w / 2 - 130, 40, 260, 96), 1.25);

    // The light band for the text lines (they are drawn from y 280 to 350).
    const QRectF band(0, 262, w, 104);
    QLinearGradient light(band.topLeft(), band.bottomLeft());
    light.setColorAt(0, QColor(112, 121, 134));
    // With a band 104 high from y 262, the stops at 0.18 and 0.82 keep the full light tone from
    // about 281 to 347, behind the text lines.
    light.setColorAt(0.18, QColor(236, 239, 243));
    light.setColorAt(0.82, QColor(236, 239, 243));
    light.setColorAt(1, QColor(112, 121, 134));
    p.fillRect(band, light);

    QLinearGradient foot(0, band.bottom(), 0, h);
    foot.setColorAt(0, cNight);
    foot.setColorAt(1, QColor(6, 14, 28));
    p.fillRect(QRectF(0, band.bottom(), w, h - band.bottom()), foot);
    // Lies on the first 3 pixels of the foot, so it has to be painted after it.
    Spectrum(p, QRectF(0, band.bottom(), w, 3), 0, 220);
}

void PaintApplicationIcon(QPainter& p, const QSize& size)
{
    const qreal s = size.width();
    const QRectF r(1, 1, s - 2, s - 2);
    Panel(p, r, s * 0.2, QColor(52, 92, 150), cNight, QColor(20, 36, 64), s / 32);
    // The scale makes the ring exactly as wide as the area: for 64 pixels both are 46.08. That
    // leaves the name and the tag practically no width, and the icon shows the mark alone.
    PaintLogo(p, QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72), s / 46.0 * 0.72);
}

void PaintCaution(QPainter& p, const QSize& size)
{
    const qreal s = size.width();
    const QPolygonF triangle({ { s / 2, 1.5 }, { s - 1.5, s - 2.5 }, { 1.5, s - 2.5 } });
    QLinearGradient amber(0, 0, 0, s);
    amber.setColorAt(0, QColor(255, 214, 64));
    amber.setColorAt(1, QColor(238, 160, 20));
    p.setPen(QPen(QColor(120, 70, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(amber);
    p.drawPolygon(triangle);
    p.setPen(QPen(QColor(40, 30, 10), s / 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s / 2, s * 0.33), QPointF(s / 2, s * 0.62));
    // With a round cap a single point becomes a dot as wide as the pen, s / 9, which completes the
    // exclamation mark.
    p.drawPoint(QPointF(s / 2, s * 0.76));
}

// These constants register their pictures when they are constructed at program start, and nothing
// in this file reads them afterwards.
const PictureRegistry::Add sMainWindow(
    QStringLiteral("MainWindow.png"), cMainWindowSize, PaintMainWindow);
const ButtonPictures sStart(QStringLiteral("buttonStart"), QSize(39, 27), PaintStartButton);
const ButtonPictures sHelp(
    QStringLiteral("buttonHelp"), QSize(59, 20), [](QPainter& p, const QSize& s, State st) {
        PaintTextButton(p, s, st, QStringLiteral("Help"));
    });
const ButtonPictures sSupport(
    QStringLiteral("buttonSupport"), QSize(59, 20), [](QPainter& p, const QSize& s, State st) {
        PaintTextButton(p, s, st, QStringLiteral("Support"));
    });
const PictureRegistry::Add sPass(QStringLiteral("TestPass.png"), QSize(20, 20),
    [](QPainter& p, const QSize& s) { PaintOutcome(p, s, true); });
const PictureRegistry::Add sFail(QStringLiteral("TestFail.png"), QSize(20, 20),
    [](QPainter& p, const QSize& s) { PaintOutcome(p, s, false); });
// PaintAbout places its plot and band at fixed heights; of these 410 rows the foot gets the 44
// below the band, so a lower picture would squeeze the version text.
const PictureRegistry::Add sAbout(QStringLiteral("About.png"), QSize(480, 410), PaintAbout);
const PictureRegistry::Add sIcon(
    QStringLiteral("ApplicationIcon.png"), QSize(64, 64), PaintApplicationIcon);
const PictureRegistry::Add sCaution(
    QStringLiteral("AlertCautionIcon.png"), QSize(32, 32), PaintCaution);

} // namespace
