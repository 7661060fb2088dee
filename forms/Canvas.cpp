#include "Canvas.h"
#include "Wide.h"
#include "fast/PagePixels.h"
#include "fast/Tuning.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Differences of two int coordinates need 33 bits and products of two such differences need
// 66, so the exact tests below are done in 128-bit integers rather than risk an overflow on
// the absurd coordinates some pages compute: the compiler's own where it has them.
#ifdef VELUNDRA_HAVE_INT128
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;
#else
using Int128 = TWideSigned;
using UInt128 = TWideUnsigned;
#endif

using Long = long long;

// Fills n pixels with one value, eight at a time: the compiler keeps a pixel-by-pixel loop as
// it is at the optimisation level the course is built with, and a sky or a panel filled at
// every tick is tens of thousands of pixels.
void fillPixels(std::uint32_t* p, Long n, std::uint32_t pixel)
{
    std::uint32_t eight[8];
    std::fill(std::begin(eight), std::end(eight), pixel);
    for (; n >= 8; n -= 8, p += 8)
        std::memcpy(p, eight, sizeof eight);
    for (; n > 0; --n)
        *p++ = pixel;
}

// The bounding box of the pixels a primitive really wrote, reported to the owner afterwards.
class Touched {
public:
    void addSpan(int y, int left, int right)
    {
        left_ = std::min(left_, left);
        right_ = std::max(right_, right);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    QRect rect() const
    {
        if (left_ > right_)
            return {};
        return QRect(QPoint(left_, top_), QPoint(right_, bottom_));
    }

private:
    int left_ = TCanvas::Width;
    int right_ = -1;
    int top_ = TCanvas::Height;
    int bottom_ = -1;
};

// Direct access to the buffer for one primitive: rows as pixel arrays, every write checked
// against the clip and added to the touched box. Coordinates arrive as Long because the
// primitives compute them from unclamped int arithmetic.
class Surface {
public:
    Surface(QImage& image, const QRect& clip)
        : bits_(image.bits())
        , stride_(image.bytesPerLine())
        , left_(clip.left())
        , top_(clip.top())
        , right_(clip.right())
        , bottom_(clip.bottom())
    {
    }

    std::uint32_t* row(int y) const { return reinterpret_cast<std::uint32_t*>(bits_ + y * stride_); }

    bool inside(Long x, Long y) const { return x >= left_ && x <= right_ && y >= top_ && y <= bottom_; }
    Long left() const { return left_; }
    Long top() const { return top_; }
    Long right() const { return right_; }
    Long bottom() const { return bottom_; }

    void put(Long x, Long y, std::uint32_t pixel)
    {
        if (!inside(x, y))
            return;
        const int px = int(x);
        const int py = int(y);
        row(py)[px] = pixel;
        touched_.addSpan(py, px, px);
    }

    // Columns l..r of row y, both included.
    void span(Long y, Long l, Long r, std::uint32_t pixel)
    {
        if (y < top_ || y > bottom_)
            return;
        l = std::max(l, Long(left_));
        r = std::min(r, Long(right_));
        if (l > r)
            return;
        const int py = int(y);
        std::uint32_t* line = row(py);
        fillPixels(line + l, r - l + 1, pixel);
        touched_.addSpan(py, int(l), int(r));
    }

    // The box of columns l..r and rows t..b, all included.
    void box(Long l, Long t, Long r, Long b, std::uint32_t pixel)
    {
        const Long first = std::max(t, Long(top_));
        const Long last = std::min(b, Long(bottom_));
        for (Long y = first; y <= last; ++y)
            span(y, l, r, pixel);
    }

    // Columns l..r of row y, already written by the caller, join the touched box.
    void touch(int y, int l, int r) { touched_.addSpan(y, l, r); }

    QRect touched() const { return touched_.rect(); }

private:
    uchar* bits_;
    qsizetype stride_;
    int left_;
    int top_;
    int right_;
    int bottom_;
    Touched touched_;
};

struct Span {
    Long l;
    Long r;
    bool empty() const { return l > r; }
};

// The pixels of an ellipse inscribed in a w x h box, as one run of columns per row, in
// coordinates relative to the box's top-left pixel. A pixel belongs when its centre lies in the
// ellipse, decided exactly in integers so that the shape depends on nothing but w and h and
// is symmetric both ways. The middle rows are widened to the full box and every row keeps at
// least its middle pixel(s), so that the shape always reaches all four sides of the box.
class EllipseRows {
public:
    EllipseRows(Long w, Long h)
        : w_(w)
        , h_(h)
    {
    }

    Span row(Long j) const
    {
        if (j < 0 || j >= h_)
            return {1, 0};
        const Long m = spread(j);
        return {(w_ - 1 - m) / 2, (w_ - 1 + m) / 2};
    }

    // The pixels of row j whose four neighbours all belong: what is left once the outline is
    // taken away. Because the rows are centred runs, this is again one run.
    Span inner(Long j) const
    {
        const Span here = row(j);
        const Span above = row(j - 1);
        const Span below = row(j + 1);
        return {std::max({here.l + 1, above.l, below.l}), std::min({here.r - 1, above.r, below.r})};
    }

private:
    // Twice the distance, in columns, from the box's vertical axis to the centre of the
    // outermost pixel of row j. Column i lies at doubled offset 2i + 1 - w from the axis and row
    // j at 2j + 1 - h, so column i belongs when (2i+1-w)^2 h^2 + (2j+1-h)^2 w^2 <= w^2 h^2.
    Long spread(Long j) const
    {
        const Long least = (w_ - 1) % 2;
        const Long d = std::abs(2 * j + 1 - h_);
        if (d <= 1)
            return w_ - 1;
        const UInt128 room = UInt128(h_ - d) * UInt128(h_ + d);
        const UInt128 limit = room * (UInt128(w_) * UInt128(w_));
        const auto fits = [&](Long m) {
            const UInt128 mh = UInt128(m) * UInt128(h_);
            return mh * mh <= limit;
        };
        // The floating estimate is only a start: the exact test settles the last units, from
        // wherever it starts. It is made in double precision (within a unit for any width an int
        // coordinate gives) and truncated, being never negative: rounding a long double down
        // changes the x87 rounding mode twice, which cost more than the rest of the row.
        const double estimate = static_cast<double>(w_) * std::sqrt(static_cast<double>(room)) / static_cast<double>(h_);
        Long m = std::clamp(Long(estimate), Long(0), w_ - 1);
        while (m < w_ - 1 && fits(m + 1))
            ++m;
        while (m > 0 && !fits(m))
            --m;
        if ((w_ - 1 - m) % 2 != 0)
            --m;
        return std::max(m, least);
    }

    Long w_;
    Long h_;
};

// A direction from the centre of a box, doubled so that pixel centres and the centre itself
// have integer coordinates, with y pointing up as the angles of Arc are meant on screen.
struct Direction {
    Long x;
    Long y;
    bool none() const { return x == 0 && y == 0; }
};

Int128 cross(Direction a, Direction b) { return Int128(a.x) * b.y - Int128(a.y) * b.x; }
Int128 dot(Direction a, Direction b) { return Int128(a.x) * b.x + Int128(a.y) * b.y; }

// The directions swept counter-clockwise from one ray to another, both rays included.
// Everything is decided by signs of exact cross products, so that a pixel lying on a ray is
// never lost to rounding and the sweeps a->b and b->a together cover every direction.
class Sweep {
public:
    Sweep(Direction from, Direction to)
        : from_(from.none() ? Direction{1, 0} : from)
        , to_(to.none() ? Direction{1, 0} : to)
        , turn_(cross(from_, to_))
        , whole_(turn_ == 0 && dot(from_, to_) > 0)
    {
    }

    bool contains(Direction p) const
    {
        // The centre pixel of a one-pixel-wide ellipse has no direction and belongs to any arc.
        if (whole_ || p.none())
            return true;
        if (turn_ > 0)
            return cross(from_, p) >= 0 && cross(p, to_) >= 0;
        if (turn_ < 0)
            return !(cross(to_, p) > 0 && cross(p, from_) > 0);
        return cross(from_, p) >= 0;
    }

private:
    Direction from_;
    Direction to_;
    Int128 turn_;
    bool whole_;
};

struct Box {
    Long left;
    Long top;
    Long width;
    Long height;
};

Box normalised(int x1, int y1, int x2, int y2)
{
    return {std::min<Long>(x1, x2), std::min<Long>(y1, y2), std::abs(Long(x2) - x1), std::abs(Long(y2) - y1)};
}

} // namespace

TCanvas::TCanvas(bool allocated)
{
    if (allocated) {
        image_ = QImage(Width, Height, QImage::Format_RGB32);
        fillWhole(clWhite);
    }
}

void TCanvas::allocate(TColor fill)
{
    if (!live())
        image_ = Tuning::enabled() ? takePagePixels(Width, Height) : QImage(Width, Height, QImage::Format_RGB32);
    fillWhole(fill);
}

void TCanvas::fillWhole(TColor fill)
{
    image_.fill(toPixel(fill));
    clip_ = QRect(0, 0, Width, Height);
}

void TCanvas::release()
{
    if (live() && Tuning::enabled())
        givePagePixelsBack(std::move(image_));
    image_ = QImage();
    clip_ = QRect();
}

inline void TCanvas::plot(int x, int y, std::uint32_t pixel)
{
    if (!clip_.contains(x, y))
        return;
    reinterpret_cast<std::uint32_t*>(image_.scanLine(y))[x] = pixel;
}

void TCanvas::changed(const QRect& r)
{
    if (!r.isEmpty() && onChanged)
        onChanged(r);
}

void TCanvas::MoveTo(int x, int y) { pos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = pos_;
    pos_ = QPoint(x, y);
    if (Pen.style() == psClear)
        return;

    const Long dx = Long(x) - from.x();
    const Long dy = Long(y) - from.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    // One pixel per step along the major axis; the end point itself is not drawn.
    const Long steps = alongX ? std::abs(dx) : std::abs(dy);
    if (steps == 0)
        return;
    const Long rise = alongX ? std::abs(dy) : std::abs(dx);
    const Long majorStep = (alongX ? dx : dy) < 0 ? -1 : 1;
    const Long minorStep = (alongX ? dy : dx) < 0 ? -1 : 1;
    const Long major0 = alongX ? from.x() : from.y();
    const Long minor0 = alongX ? from.y() : from.x();

    Surface surface(image_, clip_);
    // Only the steps whose major coordinate falls inside the clip can show, so the walk starts
    // and stops there: a line a billion pixels long costs no more than one across the page.
    // The minor coordinate of step i is computed in closed form, so the pixels are those of
    // the whole line whatever part of it is walked.
    const Long low = alongX ? surface.left() : surface.top();
    const Long high = alongX ? surface.right() : surface.bottom();
    const Long first = std::max(Long(0), majorStep > 0 ? low - major0 : major0 - high);
    const Long last = std::min(steps - 1, majorStep > 0 ? high - major0 : major0 - low);
    if (first > last)
        return;

    // Step i moves the minor coordinate by round(i * rise / steps), halves rounding forward:
    // floor((2 i rise + steps) / (2 steps)), carried along as quotient and remainder.
    const Long denominator = 2 * steps;
    const Int128 numerator = Int128(2) * first * rise + steps;
    Long offset = Long(numerator / denominator);
    Long remainder = Long(numerator % denominator);

    const std::uint32_t ink = toPixel(Pen.color());
    const bool dotted = Pen.style() == psDot;
    // Dotted lines are opaque: their gaps take the brush colour unless the brush is clear.
    const bool gapsPainted = dotted && Brush.style() == bsSolid;
    const std::uint32_t gap = toPixel(Brush.color());

    for (Long i = first; i <= last; ++i) {
        const Long major = major0 + majorStep * i;
        const Long minor = minor0 + minorStep * offset;
        const Long px = alongX ? major : minor;
        const Long py = alongX ? minor : major;
        if (!dotted || i % 2 == 0)
            surface.put(px, py, ink);
        else if (gapsPainted)
            surface.put(px, py, gap);
        remainder += 2 * rise;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
    changed(surface.touched());
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const Box b = normalised(x1, y1, x2, y2);
    if (b.width == 0 || b.height == 0)
        return;
    const Long right = b.left + b.width - 1;
    const Long bottom = b.top + b.height - 1;
    const bool filled = Brush.style() == bsSolid;
    const std::uint32_t paint = toPixel(Brush.color());

    Surface surface(image_, clip_);
    if (Pen.style() == psClear) {
        // Without a pen the brush covers the outline's pixels too.
        if (filled)
            surface.box(b.left, b.top, right, bottom, paint);
    } else {
        // No page draws a dotted rectangle, so a dotted pen outlines it like a solid one.
        const std::uint32_t ink = toPixel(Pen.color());
        if (filled)
            surface.box(b.left + 1, b.top + 1, right - 1, bottom - 1, paint);
        surface.box(b.left, b.top, right, b.top, ink);
        surface.box(b.left, bottom, right, bottom, ink);
        surface.box(b.left, b.top, b.left, bottom, ink);
        surface.box(right, b.top, right, bottom, ink);
    }
    changed(surface.touched());
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const Box b = normalised(x1, y1, x2, y2);
    if (b.width == 0 || b.height == 0)
        return;
    const bool filled = Brush.style() == bsSolid;
    const bool penless = Pen.style() == psClear;
    if (penless && !filled)
        return;
    const std::uint32_t paint = toPixel(Brush.color());
    // A dotted pen outlines an ellipse solidly; without a pen the brush takes the outline.
    const std::uint32_t edge = penless ? paint : toPixel(Pen.color());

    const EllipseRows shape(b.width, b.height);
    Surface surface(image_, clip_);
    const Long first = std::max(Long(0), surface.top() - b.top);
    const Long last = std::min(b.height - 1, surface.bottom() - b.top);
    for (Long j = first; j <= last; ++j) {
        const Long y = b.top + j;
        const Span whole = shape.row(j);
        const Span inner = shape.inner(j);
        if (inner.empty()) {
            surface.span(y, b.left + whole.l, b.left + whole.r, edge);
            continue;
        }
        if (filled)
            surface.span(y, b.left + inner.l, b.left + inner.r, paint);
        surface.span(y, b.left + whole.l, b.left + inner.l - 1, edge);
        surface.span(y, b.left + inner.r + 1, b.left + whole.r, edge);
    }
    changed(surface.touched());
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (Pen.style() == psClear)
        return;
    const Box b = normalised(x1, y1, x2, y2);
    if (b.width == 0 || b.height == 0)
        return;

    // Doubled coordinates of the box centre: pixel centres are then integers as well.
    const Long sumX = Long(x1) + x2;
    const Long sumY = Long(y1) + y2;
    const auto directionOf = [&](Long doubledX, Long doubledY) { return Direction{doubledX - sumX, sumY - doubledY}; };
    const Sweep sweep(directionOf(2 * Long(x3), 2 * Long(y3)), directionOf(2 * Long(x4), 2 * Long(y4)));

    const EllipseRows shape(b.width, b.height);
    const std::uint32_t ink = toPixel(Pen.color());
    Surface surface(image_, clip_);
    const auto draw = [&](Long y, Long l, Long r) {
        l = std::max(l, surface.left());
        r = std::min(r, surface.right());
        for (Long x = l; x <= r; ++x) {
            if (sweep.contains(directionOf(2 * x + 1, 2 * y + 1)))
                surface.put(x, y, ink);
        }
    };
    const Long first = std::max(Long(0), surface.top() - b.top);
    const Long last = std::min(b.height - 1, surface.bottom() - b.top);
    for (Long j = first; j <= last; ++j) {
        const Long y = b.top + j;
        const Span whole = shape.row(j);
        const Span inner = shape.inner(j);
        if (inner.empty()) {
            draw(y, b.left + whole.l, b.left + whole.r);
        } else {
            draw(y, b.left + whole.l, b.left + inner.l - 1);
            draw(y, b.left + inner.r + 1, b.left + whole.r);
        }
    }
    changed(surface.touched());
}

void TCanvas::FloodFill(int x, int y, TColor colour, TFillStyle)
{
    if (Brush.style() == bsClear || !clip_.contains(x, y) || Pixel(x, y) != colour)
        return;
    const std::uint32_t target = toPixel(colour);
    const std::uint32_t paint = toPixel(Brush.color());
    // Filling with the colour being replaced would change nothing and never run out of seeds.
    if (paint == target)
        return;

    Surface surface(image_, clip_);
    const int left = clip_.left();
    const int right = clip_.right();
    const int top = clip_.top();
    const int bottom = clip_.bottom();

    // A scanline fill: each entry is a run of row y already filled, whose row y + dy is still
    // to be explored. A run found there goes on in the same direction, and only its parts that
    // stick out past the run it came from are explored back towards that row, so that every
    // pixel is read about twice and written once. A heap-allocated stack keeps a fill of the
    // whole page, however winding, far from any recursion limit.
    struct Run {
        int y;
        int l;
        int r;
        int dy;
    };
    std::vector<Run> runs;
    const auto push = [&](int row, int l, int r, int dy) {
        if (row + dy >= top && row + dy <= bottom)
            runs.push_back({ row, l, r, dy });
    };
    // The run of row y from column l, whose pixels up to column from are known to take the
    // paint, filled; returns its right end. The rest of the run is read sixteen pixels at a
    // time while all sixteen take the paint, each block painted as soon as it is read, then one
    // pixel at a time.
    const auto grow = [&](std::uint32_t* line, int row, int l, int from) {
        surface.span(row, l, from, paint);
        int r = from;
        while (right - r >= 16) {
            std::uint32_t differs = 0;
            for (int j = 1; j <= 16; ++j)
                differs |= line[r + j] ^ target;
            if (differs)
                break;
            fillPixels(line + r + 1, 16, paint);
            r += 16;
        }
        while (r < right && line[r + 1] == target)
            line[++r] = paint;
        surface.touch(row, l, r);
        return r;
    };

    {
        std::uint32_t* line = surface.row(y);
        int l = x;
        while (l > left && line[l - 1] == target)
            --l;
        const int r = grow(line, y, l, x);
        push(y, l, r, 1);
        push(y, l, r, -1);
    }
    while (!runs.empty()) {
        const Run from = runs.back();
        runs.pop_back();
        const int row = from.y + from.dy;
        const int dy = from.dy;
        std::uint32_t* line = surface.row(row);
        int x1 = from.l;
        if (line[x1] == target) {
            // This run may reach left past the one it came from.
            int l = x1;
            while (l > left && line[l - 1] == target)
                --l;
            const int r = grow(line, row, l, x1);
            push(row, l, r, dy);
            if (l < from.l - 1)
                push(row, l, from.l - 2, -dy);
            if (r > from.r + 1)
                push(row, from.r + 2, r, -dy);
            x1 = r + 2;
        } else {
            ++x1;
        }
        while (x1 <= from.r) {
            while (x1 <= from.r && line[x1] != target)
                ++x1;
            if (x1 > from.r)
                break;
            const int r = grow(line, row, x1, x1);
            push(row, x1, r, dy);
            if (r > from.r + 1)
                push(row, from.r + 2, r, -dy);
            x1 = r + 2;
        }
    }
    changed(surface.touched());
}

void TCanvas::SetPixel(int x, int y, TColor colour)
{
    if (!clip_.contains(x, y))
        return;
    plot(x, y, toPixel(colour));
    changed(QRect(x, y, 1, 1));
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || x >= Width || y < 0 || y >= Height || !live())
        return clNone;
    return fromPixel(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x]);
}

void TCanvas::fillRect(const QRect& r, TColor colour)
{
    const QRect area = r.intersected(clip_);
    if (area.isEmpty())
        return;
    Surface surface(image_, clip_);
    surface.box(area.left(), area.top(), area.right(), area.bottom(), toPixel(colour));
    changed(area);
}

void TCanvas::drawImage(const QRect& target, const QImage& picture)
{
    const QRect area = target.intersected(clip_);
    if (area.isEmpty() || picture.isNull())
        return;
    {
        QPainter painter(&image_);
        painter.setClipRect(clip_);
        painter.drawImage(target, picture);
    }
    changed(area);
}

void TCanvas::setClip(const QRect& r) { clip_ = live() ? r.intersected(QRect(0, 0, Width, Height)) : QRect(); }

void TCanvas::resetClip() { clip_ = live() ? QRect(0, 0, Width, Height) : QRect(); }
