#include "TextFit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace TextFit {

namespace {

// The widest stretch in [lowest, highest] at which fits holds, assuming a text that fits at
// one stretch fits at every narrower one; lowest - 1 when none does.
int widestStretch(int lowest, int highest, const std::function<bool(int)>& fits)
{
    if (fits(highest))
        return highest;
    int bad = highest;
    int good = lowest - 1;
    while (bad - good > 1) {
        const int mid = (bad + good + 1) / 2;
        if (mid >= lowest && fits(mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

// Lays a paragraph out in rows as wide as width(their index) gives; calls row(line) for each.
template <class W, class F>
void layOut(const QFont& font, const QString& text, W width, F row)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrapMode());
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width(line.lineNumber()));
        row(line);
    }
    layout.endLayout();
}

auto fixed(qreal width)
{
    return [width](int) { return width; };
}

} // namespace

TTextFit choose(int height, const std::function<bool(int, int)>& fits)
{
    const int smallest = std::max(1, int(std::ceil(height * SmallestSharePercent / 100.0)));
    for (int h = height; h >= smallest; --h) {
        const int stretch = widestStretch(NarrowestStretch, 100, [&](int s) { return fits(h, s); });
        if (stretch >= NarrowestStretch)
            return { h, stretch, true };
    }
    return { smallest, NarrowestStretch, false };
}

int tighten(int from, const std::function<bool(int)>& fits)
{
    const int lowest = std::max(1, from - ScaleSlackStretch);
    return std::max(lowest, widestStretch(lowest, from, fits));
}

QFont atScale(const QFont& font, int stretch, const std::function<bool(const QFont&)>& fits)
{
    const int px = font.pixelSize();
    if (const QFont f = sized(font, px, stretch); fits(f))
        return f;
    const int smallest = std::max(1, px - std::max(1, px / 20));
    for (int size = px; size >= smallest; --size) {
        const QFont f = sized(font, size, tighten(stretch, [&](int s) { return fits(sized(font, size, s)); }));
        if (fits(f))
            return f;
    }
    // Nothing fits at this scale: the font as fitted, condensed as far as rounding may ask.
    return sized(font, px, std::max(1, stretch - ScaleSlackStretch));
}

QFont sized(QFont font, int pixelSize, int stretch)
{
    font.setPixelSize(std::max(1, pixelSize));
    font.setStretch(stretch == 100 ? QFont::AnyStretch : stretch);
    return font;
}

QRectF lineBox(const QFont& font, const QString& text)
{
    const QFontMetricsF fm(font);
    if (text.isEmpty())
        return QRectF(0, -fm.ascent(), 0, 0);
    const QRectF ink = fm.tightBoundingRect(text);
    const qreal left = std::min<qreal>(0, ink.left());
    const qreal right = std::max(fm.horizontalAdvance(text), ink.right());
    return QRectF(QPointF(left, ink.top()), QPointF(right, ink.bottom()));
}

QList<QRectF> inkOf(const QFont& font, const QString& text, const QRectF& area, Qt::Alignment alignment)
{
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // As QPainter::drawText stacks the lines of a text: each the font's height, with its
    // leading between them, aligned as a block.
    const qreal pitch = fm.height() + fm.leading();
    const qreal total = lines.size() * fm.height() + (lines.size() - 1) * fm.leading();
    qreal top = area.top();
    if (alignment & Qt::AlignVCenter)
        top += (area.height() - total) / 2;
    else if (alignment & Qt::AlignBottom)
        top += area.height() - total;
    QList<QRectF> ink;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty()) {
            ink.append(QRectF());
            continue;
        }
        const QRectF box = lineBox(font, lines.at(i));
        qreal left = area.left();
        const qreal advance = fm.horizontalAdvance(lines.at(i));
        if (alignment & Qt::AlignHCenter)
            left += (area.width() - advance) / 2;
        else if (alignment & Qt::AlignRight)
            left += area.width() - advance;
        ink.append(box.translated(left, top + i * pitch + fm.ascent()));
    }
    return ink;
}

bool fitsArea(const QFont& font, const QString& text, const QRectF& area, Qt::Alignment alignment)
{
    for (const QRectF& ink : inkOf(font, text, area, alignment)) {
        if (ink.isEmpty())
            continue;
        if (ink.width() > area.width())
            return false;
        // The ink's box is rounded out to whole pixels: half a pixel past the area is not ink.
        constexpr qreal rounding = 0.5;
        if (ink.top() < area.top() - rounding || ink.bottom() > area.bottom() + rounding)
            return false;
    }
    return true;
}

QTextOption::WrapMode wrapMode() { return QTextOption::WrapAtWordBoundaryOrAnywhere; }

qreal rowHeight(const QFont& font)
{
    // Asked for at every line a memo fits: a layout each time would cost as much as the line's.
    static QHash<QString, qreal> heights;
    const QString key = font.key();
    if (auto found = heights.constFind(key); found != heights.constEnd())
        return *found;
    qreal height = 0;
    layOut(font, QStringLiteral("x"), fixed(1e6), [&](const QTextLine& line) { height = line.height(); });
    if (heights.size() >= 256)
        heights.clear();
    heights.insert(key, height);
    return height;
}

QList<int> flow(const QFont& font, const QString& text, const std::function<qreal(qreal top)>& width, qreal& top)
{
    QList<int> starts;
    const qreal height = rowHeight(font);
    layOut(font, text, [&](int) { return width(top); }, [&](const QTextLine& line) {
        if (line.lineNumber() > 0)
            starts.append(line.textStart());
        top += height;
    });
    return starts;
}

int rows(const QFont& font, const QString& text, qreal width)
{
    int n = 0;
    layOut(font, text, fixed(width), [&](const QTextLine&) { ++n; });
    return std::max(1, n);
}

} // namespace TextFit
