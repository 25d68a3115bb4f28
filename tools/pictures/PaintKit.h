#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;
class QPainterPath;

// Colours and shapes that all picture groups share, so the program looks of one piece.
namespace PaintKit {

// The program's navy, also the text colour of the lists.
inline const QColor cNavy(0, 54, 136);
inline const QColor cNight(12, 27, 51);
inline const QColor cSteel(38, 66, 108);
// The base colour of the device strip and the log view.
inline const QColor cPanel(229, 229, 227);
inline const QColor cGreen(38, 150, 72);
inline const QColor cRed(200, 40, 40);

QFont Font(qreal pixelSize, bool bold = false);

// A rounded rectangle filled with a vertical gradient and outlined.
void Panel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
    const QColor& bottom, const QColor& border, qreal borderWidth = 1.0);

// The light panel of a sheet with the navy band along its top.
void SheetPanel(QPainter& painter, const QSize& size);

// A soft shadow below a rounded rectangle.
void Shadow(QPainter& painter, const QRectF& rect, qreal radius, int spread = 4);

// A sunken frame: dark at the top left, light at the bottom right.
void Recess(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill);

// A band of spectral colours from violet to red across the rectangle.
void Spectrum(QPainter& painter, const QRectF& rect, qreal radius, int alpha = 255);

// Text centred in a rectangle.
void Text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& colour);

// In an instruction picture's 280 x 310 field: the white tile in its holder, seen slanted, on
// which an instrument stands; and its measurement button at (132, 140), lit while a finger
// presses it, with a press arrow.
void WhiteTile(QPainter& painter);
void PressedButton(QPainter& painter);

} // namespace PaintKit
