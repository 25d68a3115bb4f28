/*
 * Gathers the pictures in one list that the Add and AddInstruction constructors fill;
 * AddInstruction wraps its painter so that the recess is drawn first, under the picture.
 */
#include "PictureRegistry.h"

#include "PaintKit.h"

#include <QPainter>

// QSize has a constexpr constructor, so this is set before static objects in other files read it.
const QSize PictureRegistry::cInstructionSize(280, 310);

PictureRegistry::Add::Add(const QString& name, const QSize& size, PaintFunction paint)
{
    Pictures().push_back({ name, size, std::move(paint) });
}

PictureRegistry::AddInstruction::AddInstruction(const QString& name, PaintFunction paint)
{
    Pictures().push_back({ name, cInstructionSize, [paint](QPainter& painter, const QSize& size) {
                              PaintKit::Recess(
                                  painter, QRectF(QPointF(0, 0), size), 8, QColor(252, 252, 252));
                              paint(painter, size);
                          } });
}

std::vector<PictureRegistry::Picture>& PictureRegistry::Pictures()
{
    // Built on first use, so registrations from different source files may run in any order.
    static std::vector<Picture> sPictures;
    return sPictures;
}
