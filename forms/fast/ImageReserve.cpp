/*
 * Hands out one spare image and counts its holders.
 */
#include "ImageReserve.h"

#include <utility>

QImage TImageReserve::take(QSize size, QImage::Format format, qsizetype bytesPerLine)
{
    ++holders_;
    if (spare_.isNull() || spare_.size() != size || spare_.format() != format
        || (bytesPerLine != 0 && spare_.bytesPerLine() != bytesPerLine))
        return QImage();
    return std::exchange(spare_, QImage());
}

void TImageReserve::giveBack(QImage&& image)
{
    // With two holders, the first image returned is freed (count 1); the second can be kept (count
    // 0).
    if (--holders_ == 0 && spare_.isNull())
        spare_ = std::move(image);
    else
        image = QImage();
}
