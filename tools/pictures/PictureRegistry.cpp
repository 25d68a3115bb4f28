#include "PictureRegistry.h"

PictureRegistry::Add::Add(const QString& name, const QSize& size, PaintFunction paint)
{
    Pictures().push_back({ name, size, std::move(paint) });
}

std::vector<PictureRegistry::Picture>& PictureRegistry::Pictures()
{
    static std::vector<Picture> sPictures;
    return sPictures;
}
