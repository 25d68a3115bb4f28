#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace PaintKit {

void SheetPanel(QPainter& painter, const QSize& size)
{
    Panel(painter, QRectF(QPointF(0, 0), size), 0, QColor(246, 246, 244), QColor(214, 216, 218),
        QColor(150, 156, 166));
    QLinearGradient band(0, 0, 0, 12);
    band.setColorAt(0, cNavy.lighter(130));
    band.setColorAt(1, cNavy);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRect(QRectF(0, 0, size.width(), 8));
    painter.restore();
}

QFont Font(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void Panel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
    const QColor& bottom, const QColor& border, qreal borderWidth)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    const qreal inset = borderWidth / 2;
    painter.save();
    painter.setPen(borderWidth > 0 ? QPen(border, borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void Shadow(QPainter& painter, const QRectF& rect, qreal radius, int spread)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = spread; i > 0; --i) {
        painter.setBrush(QColor(0, 0, 0, 60 / spread));
        const QRectF r = rect.adjusted(-i, -i + 2, i, i + 2);
        painter.drawRoundedRect(r, radius + i, radius + i);
    }
    painter.restore();
}

void Recess(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill)
{
    painter.save();
    QLinearGradient rim(rect.topLeft(), rect.bottomRight());
    rim.setColorAt(0, QColor(0, 0, 0, 150));
    rim.setColorAt(1, QColor(255, 255, 255, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawRoundedRect(rect, radius, radius);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), radius - 1, radius - 1);
    painter.restore();
}

void Spectrum(QPainter& painter, const QRectF& rect, qreal radius, int alpha)
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    const QColor stops[] = { QColor(110, 40, 170), QColor(40, 60, 220), QColor(20, 170, 220),
        QColor(40, 180, 80), QColor(230, 220, 40), QColor(245, 140, 30), QColor(215, 35, 35) };
    const int n = int(std::size(stops));
    for (int i = 0; i < n; ++i) {
        QColor c = stops[i];
        c.setAlpha(alpha);
        gradient.setColorAt(qreal(i) / (n - 1), c);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void Text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& colour)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace PaintKit
