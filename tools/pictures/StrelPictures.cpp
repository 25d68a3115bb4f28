// The Strel print sheet's pictures: a printer giving out the test chart, the chart reader
// drawing the chart in, and the test chart itself at the resolution the print code uses.
#include "PaintKit.h"
#include "PictureRegistry.h"
#include "Strel/StrelTestChart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

using namespace PaintKit;

namespace {

const QSize cSheetPicture(88, 88);

// A small sheet with rows of colour patches, the look of the printed chart.
void ChartSheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(r);
    const QColor patches[] = { QColor(220, 40, 40), QColor(240, 200, 30), QColor(40, 170, 70),
        QColor(30, 150, 220), QColor(60, 60, 200), QColor(200, 60, 170) };
    p.setPen(Qt::NoPen);
    const qreal cell = (r.width() - 6) / 6;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            p.setBrush(patches[(row * 2 + column) % 6]);
            p.drawRect(QRectF(
                r.left() + 3 + column * cell, r.top() + 4 + row * (cell + 2), cell - 1, cell));
        }
    }
}

void Arrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    p.setPen(QPen(cNavy, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - QPointF(0, to.y() > from.y() ? 6 : -6));
    const qreal tip = to.y() > from.y() ? -8 : 8;
    p.setPen(Qt::NoPen);
    p.setBrush(cNavy);
    p.drawPolygon(QPolygonF({ to, to + QPointF(-7, tip), to + QPointF(7, tip) }));
}

void PaintPrinter(QPainter& p, const QSize&)
{
    // Paper tray behind, the chart coming out at the front.
    p.setPen(QPen(QColor(90, 96, 106), 1));
    p.setBrush(QColor(200, 204, 210));
    p.drawPolygon(QPolygonF({ { 24, 30 }, { 64, 30 }, { 60, 14 }, { 28, 14 } }));
    Panel(p, QRectF(8, 30, 72, 32), 5, QColor(236, 238, 242), QColor(150, 156, 166),
        QColor(70, 76, 86), 1.2);
    p.setBrush(QColor(30, 32, 36));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(18, 50, 52, 4));
    p.setBrush(cGreen);
    p.drawEllipse(QPointF(70, 38), 2.2, 2.2);
    ChartSheet(p, QRectF(22, 52, 44, 32));
}

void PaintFeed(QPainter& p, const QSize&)
{
    // The chart reader from the front with the chart half drawn into its slot.
    Panel(p, QRectF(6, 44, 76, 36), 6, QColor(236, 238, 242), QColor(150, 156, 166),
        QColor(70, 76, 86), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 32, 36));
    p.drawRect(QRectF(16, 52, 56, 4));
    p.setBrush(cNavy);
    p.drawRect(QRectF(12, 70, 20, 4));
    p.save();
    p.setClipRect(QRectF(0, 0, 88, 54));
    ChartSheet(p, QRectF(22, 22, 44, 34));
    p.restore();
    Arrow(p, QPointF(76, 8), QPointF(76, 38));
}

void PaintChart(QPainter& p, const QSize&)
{
    p.drawImage(QPointF(0, 0), StrelTestChart::Picture());
}

const PictureRegistry::Add sPrinter(
    QStringLiteral("Strel_Printer.png"), cSheetPicture, PaintPrinter);
const PictureRegistry::Add sFeed(QStringLiteral("Strel_Feed.png"), cSheetPicture, PaintFeed);
const PictureRegistry::Add sChart(
    QStringLiteral("Strel_Testchart.png"), StrelTestChart::PictureSize(), PaintChart);

} // namespace
