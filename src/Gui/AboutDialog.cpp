/*
 * Draws the version and a block of centred lines over a picture that also fixes the dialog's size.
 * event() hands show, paint and mouse press events to the virtual methods first and to QDialog
 * afterwards. myShow has to come before the first painting, because it fills mLines and installs
 * the picture. myPaint places the lines by mScrollOffset and asks BandColour for each line's
 * colour, skipping lines outside the band.
 */
#include "Gui/AboutDialog.h"

#include "Core/ResourcePaths.h"
#include "Core/Version.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The band in which the lines are drawn, with its fading edges.
constexpr int cBandBottom = 350;
constexpr int cBandBlackBottom = 330;
constexpr int cBandBlackTop = 300;
constexpr int cBandTop = 280;
constexpr float cFadeHeight = 20.0f;
const QColor cEdgeColour(112, 121, 134);

constexpr int cFirstScrollOffset = 55;
constexpr int cScrollMilliseconds = 75;

// The colour of a line whose top lies at y, or an invalid colour outside the band.
QColor BandColour(int y)
{
    const float r = cEdgeColour.red();
    const float g = cEdgeColour.green();
    const float b = cEdgeColour.blue();
    if (y > cBandBlackBottom && y <= cBandBottom) {
        // t runs from 0 at the bottom edge to almost 1 at the black part, taking the edge colour
        // to black: y = 340 gives t = 0.5 and the colour (56, 60, 67).
        const float t = (cBandBottom - y) / cFadeHeight;
        return QColor(int(r - t * r), int(g - t * g), int(b - t * b));
    }
    if (y >= cBandBlackTop && y <= cBandBlackBottom)
        return QColor(0, 0, 0);
    if (y >= cBandTop && y < cBandBlackTop) {
        // Here t grows upwards, from 0.05 at y = 299 to 1 at y = 280, where the full edge colour
        // is reached.
        const float t = (cBandBlackTop - y) / cFadeHeight;
        return QColor(int(t * r), int(t * g), int(t * b));
    }
    return QColor();
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About %1", "where %1 could be 'Quillon'").arg(QStringLiteral("Quillon")));
    setModal(true);
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &AboutDialog::onTimer);
    QMetaObject::connectSlotsByName(this);
}

QPixmap AboutDialog::GetBackgroundImage()
{
    return QPixmap(ImagePath(QStringLiteral("About.png")));
}

bool AboutDialog::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        myMousePress();
        e->accept();
        break;
    case QEvent::Paint:
        myPaint();
        e->accept();
        break;
    case QEvent::Show:
        myShow();
        e->accept();
        break;
    case QEvent::Hide:
    case QEvent::Close:
        mTimer->stop();
        e->accept();
        break;
    default:
        break;
    }
    return QDialog::event(e);
}

void AboutDialog::myShow()
{
    ensurePolished();
    mScrollOffset = cFirstScrollOffset;
    // The dialog may be shown more than once, so the old lines go before the new ones are added.
    mLines.clear();
    mLines.append(
        tr("Version %1", "%1 application version").arg(QString::fromLatin1(Quillon::VersionApp())));
    mLines.append(tr("Checks Korvel colour measurement instruments."));
    mLines.append(tr("Copyright Korvel. All rights reserved."));

    const QPixmap background = GetBackgroundImage();
    QPalette p = palette();
    // As the window's background brush the picture is painted by Qt before the paint event, so
    // myPaint adds only text.
    p.setBrush(QPalette::Window, QBrush(background));
    setPalette(p);
    setFixedSize(background.size());
    setMinimumSize(background.size());
    setMaximumSize(background.size());
    show();
}

void AboutDialog::myPaint()
{
    QPainter painter(this);
    const QFont font = painter.font();
    QFont small = font;
    // A font sized in pixels reports -1 points, and a point size must stay above zero, so such
    // fonts and tiny ones keep their size.
    if (font.pointSizeF() > 2)
        small.setPointSizeF(font.pointSizeF() - 2);
    painter.setFont(small);
    painter.setPen(Qt::white);
    QRect version = rect();
    version.setLeft(18);
    version.setHeight(version.height() - 24);
    // setLeft keeps the right edge and so has already taken 18 off the width: a dialog 400 wide
    // leaves 346 for the text, from 18 to 363.
    version.setWidth(version.width() - 36);
    painter.drawText(
        version, Qt::AlignBottom | Qt::AlignLeft, QString::fromLatin1(Quillon::VersionApp()));
    painter.setFont(font);

    const int cx = width() / 2;
    // Measured with the normal font set again, because the lines are drawn in it.
    const int h = painter.fontMetrics().height();
    const int block = int(mLines.size() * (h * 1.1));
    // The position repeats after the block's height plus 70. With three lines and h = 20 the block
    // is 66 high and the offset wraps at 136; the first offset, 55, puts the lines at 295, 317 and
    // 339.
    const int start = cBandBottom - (mScrollOffset % (block + 70));
    for (int i = 0; i < mLines.size(); ++i) {
        const int y = start + int((i * h) * 1.1);
        const QColor colour = BandColour(y);
        if (!colour.isValid())
            continue;
        const QRect bounds = painter.boundingRect(QRect(cx, y, 0, 0), Qt::AlignHCenter, mLines[i]);
        painter.setPen(colour);
        painter.drawText(bounds, Qt::AlignHCenter, mLines[i]);
    }
}

void AboutDialog::myMousePress()
{
    close();
}

void AboutDialog::onTimer()
{
    if (mTimer->isSingleShot()) {
        mTimer->setSingleShot(false);
        mTimer->start(cScrollMilliseconds);
    }
    ++mScrollOffset;
    update();
}
