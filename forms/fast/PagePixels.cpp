/*
 * Hands out a page's pixels from the first source that has some, and takes them back into one
 * shared reserve.
 */
#include "PagePixels.h"
#include "HeadStart.h"
#include "ImageReserve.h"

namespace {

TImageReserve& reserve()
{
    static TImageReserve pixels;
    return pixels;
}

} // namespace

QImage takePagePixels(int width, int height)
{
    if (QImage kept = reserve().take(QSize(width, height), QImage::Format_RGB32); !kept.isNull())
        return kept;
    if (QImage ahead = HeadStart::takePagePixels(width, height); !ahead.isNull())
        return ahead;
    // New pixels have no defined colour until the page fills them.
    return QImage(width, height, QImage::Format_RGB32);
}

void givePagePixelsBack(QImage&& pixels) { reserve().giveBack(std::move(pixels)); }
