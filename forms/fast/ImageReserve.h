#pragma once

#include <QImage>

// One image kept in reserve for the next page that needs one of its kind. Memory that is
// already the process's own costs one pass to fill; fresh memory costs a fault at each 4 KB
// at its first write, on the page turn or the tick that needs it. The image is kept only while
// no page holds one: a page opened over another (the help) would otherwise leave a second
// page's worth in reserve for as long as the course runs.
class TImageReserve {
public:
    // The reserve's image if it has this size, format and row length (any row length when
    // bytesPerLine is 0), else a null image; either way the caller now holds one.
    QImage take(QSize size, QImage::Format format, qsizetype bytesPerLine = 0);
    // The caller holds its image no more: kept when no other holder remains and the reserve is
    // empty, freed otherwise.
    void giveBack(QImage&& image);

private:
    QImage spare_;
    int holders_ = 0;
};
