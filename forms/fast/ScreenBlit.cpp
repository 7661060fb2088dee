#include "ScreenBlit.h"
#include "forms/Presenter.h"

#include <QPaintEngine>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Writes a device row from consecutive page pixels, the i-th repeated runs[i] times (one to
// Longest): Longest stores for each, the next run starting where this one ends.
template <int Longest>
void writeRuns(quint32* out, const quint32* in, const std::vector<int>& runs, int width)
{
    quint32* const end = out + width;
    const int* run = runs.data();
    const int* const lastRun = run + runs.size();
    while (run != lastRun && end - out >= Longest) {
        const quint32 v = *in++;
        for (int j = 0; j < Longest; ++j)
            out[j] = v;
        out += *run++;
    }
    for (; run != lastRun; ++run, ++in) {
        for (int j = 0; j < *run; ++j)
            *out++ = *in;
    }
}

} // namespace

bool scaleOntoScreenImage(QPainter& p, const QImage& page, const QRect& rect, qreal scale)
{
    const TScreenImage screen = screenImageOf(p, page);
    if (!screen.image)
        return false;
    QImage* const target = screen.image;
    const int ratio = screen.ratio;
    const QTransform& t = p.deviceTransform();
    const qreal k = scale * ratio; // device pixels per page pixel
    // The device pixels of the rectangle, within the target image.
    const QRect onDevice = QRect(int(t.dx()) + rect.x() * ratio, int(t.dy()) + rect.y() * ratio,
        rect.width() * ratio, rect.height() * ratio)
                               .intersected(target->rect());
    if (onDevice.isEmpty())
        return true;
    // Device coordinates relative to the page's top left corner.
    const int ox = int(t.dx()), oy = int(t.dy());
    const int pageWidth = page.width(), pageHeight = page.height();
    static std::vector<int> columns;
    columns.clear();
    int width = 0;
    // The page on screen is its scaled size rounded to whole pixels: where that rounds up, the
    // last device column and row (their centres just past the page) show its last pixels.
    for (int x = onDevice.left(); x <= onDevice.right(); ++x) {
        int source = std::min(pageWidth - 1, int(std::floor((x - ox + 0.5) / k)));
        if (source < 0)
            break;
        columns.push_back(source);
        ++width;
    }
    if (width == 0)
        return true;
    const int first = onDevice.left();
    const int* const column = columns.data();
    // Enlarged, each page pixel of the row covers a run of one device pixel or more: the row
    // is written run by run, each run as a fixed number of stores (as many as the longest run
    // holds) of which the next run overwrites the surplus. The last runs, whose surplus would
    // pass the row's end, are written pixel by pixel.
    static std::vector<int> runs;
    runs.clear();
    const int longest = int(std::ceil(k));
    if (k > 1.0 && longest <= 4) {
        for (int i = 0; i < width; ++i) {
            if (i == 0 || column[i] != column[i - 1])
                runs.push_back(1);
            else
                ++runs.back();
        }
    }
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const quint32* shownRow = nullptr;
    int shownSource = -1;
    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y) {
        const int sy = std::min(pageHeight - 1, int(std::floor((y - oy + 0.5) / k)));
        if (sy < 0)
            break;
        auto* out = reinterpret_cast<quint32*>(targetBits + qsizetype(y) * targetStride) + first;
        if (k == 1.0) {
            std::memcpy(out, reinterpret_cast<const quint32*>(page.constScanLine(sy)) + columns.front(),
                size_t(width) * sizeof(quint32));
        } else if (sy == shownSource && shownRow) {
            std::memcpy(out, shownRow, size_t(width) * sizeof(quint32));
        } else if (!runs.empty()) {
            const auto* in = reinterpret_cast<const quint32*>(page.constScanLine(sy)) + column[0];
            switch (longest) {
            case 2:
                writeRuns<2>(out, in, runs, width);
                break;
            case 3:
                writeRuns<3>(out, in, runs, width);
                break;
            default:
                writeRuns<4>(out, in, runs, width);
                break;
            }
            shownSource = sy;
        } else {
            const auto* in = reinterpret_cast<const quint32*>(page.constScanLine(sy));
            for (int i = 0; i < width; ++i)
                out[i] = in[column[i]];
            shownSource = sy;
        }
        shownRow = out;
    }
    return true;
}
