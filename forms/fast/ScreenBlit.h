#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// Copies the page pixels under a widget rectangle straight into the image the painter paints
// on (the window's back buffer), each device pixel taking the page pixel under its centre, and
// each device row that shows the same page row as the one above it copied from that row. Qt's
// scaled blit does the same per pixel with a generic loop, several times slower over the large
// areas an animation or a resize brings to the screen. Returns false, having drawn nothing,
// where the painter's target is not a plain 32-bit image under a scale and a shift by whole
// device pixels: the caller then lets Qt draw.
bool scaleOntoScreenImage(QPainter& p, const QImage& page, const QRect& rect, qreal scale);
