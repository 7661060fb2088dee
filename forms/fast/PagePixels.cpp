#include "PagePixels.h"
#include "HeadStart.h"

#include <utility>

namespace {

QImage& sparePagePixels()
{
    static QImage spare;
    return spare;
}

// The pixels taken and not given back: those of the shown pages.
int pagesHoldingPixels = 0;

} // namespace

QImage takePagePixels(int width, int height)
{
    ++pagesHoldingPixels;
    QImage& spare = sparePagePixels();
    if (!spare.isNull() && spare.width() == width && spare.height() == height)
        return std::exchange(spare, QImage());
    if (QImage ahead = HeadStart::takePagePixels(width, height); !ahead.isNull())
        return ahead;
    return QImage(width, height, QImage::Format_RGB32);
}

void givePagePixelsBack(QImage&& pixels)
{
    --pagesHoldingPixels;
    QImage& spare = sparePagePixels();
    if (pagesHoldingPixels == 0 && spare.isNull())
        spare = std::move(pixels);
    else
        pixels = QImage();
}
