#pragma once
// Fitting a control's text to its box. Every shown text must stand whole in its box at every
// scale. The layouts leave no room to spare, and the installed fonts (metric-compatible with
// the ones the pages were laid out with, but laid out by Qt with fractional advances and its
// own margins) make many lines a few percent wider than their box. Where a text does not fit,
// the text adapts, not the layout: its font is condensed horizontally just enough, then made
// slightly smaller. The choice is made once, at the page's design size, so that a text looks
// the same at every scale; a control only condenses further at a scale where rounding would
// otherwise push a text out.

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextOption>

#include <functional>

struct TTextFit {
    // The font's height in page pixels, and its horizontal stretch in percent.
    int height = 0;
    int stretch = 100;
    // False when even the narrowest and smallest font allowed does not fit.
    bool fits = true;
    bool operator==(const TTextFit&) const = default;
};

namespace TextFit {

// How far a text may adapt and still read well.
constexpr int NarrowestStretch = 90;
constexpr int SmallestSharePercent = 85;
// How much narrower a memo may be made, beyond what fitting needs, to pull a line a few
// percent too long back onto the rows it was laid out on.
constexpr int ShortRowStretch = 5;
// At another scale, how much narrower than its design choice a text may be made to absorb
// rounding.
constexpr int ScaleSlackStretch = 6;

// The widest fit for a font `height` page pixels high: the full size at the widest stretch
// for which `fits` holds, else the next size down, and so on. When none fits, the narrowest
// smallest one, marked as not fitting.
TTextFit choose(int height, const std::function<bool(int height, int stretch)>& fits);

// The widest stretch, from `from` down to `from - ScaleSlackStretch`, at which `fits` holds (the
// narrowest when none does).
int tighten(int from, const std::function<bool(int stretch)>& fits);

// A font fitted at the design size, at another scale: as it is if it fits there, else condensed
// a little more (see tighten), else a pixel or two smaller, as rounding at that scale needs.
QFont atScale(const QFont& font, int stretch, const std::function<bool(const QFont&)>& fits);

// A font with a pixel size and a stretch.
QFont sized(QFont font, int pixelSize, int stretch);

// The box a single line of text takes when drawn from x = 0 with its baseline at y = 0: its
// advance and its ink, whichever reaches further, across; its ink and the font's ascent and
// descent, down.
QRectF lineBox(const QFont& font, const QString& text);
// Where the lines of a text (split at '\n') drawn in an area with an alignment put their ink,
// as QPainter::drawText and the style lay them out; an empty rectangle for a blank line.
QList<QRectF> inkOf(const QFont& font, const QString& text, const QRectF& area, Qt::Alignment alignment);
// Whether the lines of a text (split at '\n') fit an area when drawn in it with an alignment,
// as QPainter::drawText and the style lay them out: each no wider than the area, their ink
// within its top and bottom.
bool fitsArea(const QFont& font, const QString& text, const QRectF& area, Qt::Alignment alignment);

// The wrap option of the text boxes.
QTextOption::WrapMode wrapMode();
// Lays a paragraph out in rows of one height from `top` down, each as wide as width(its top)
// gives, and moves `top` below its last row: the positions at which its second and later rows
// start.
QList<int> flow(const QFont& font, const QString& text, const std::function<qreal(qreal top)>& width, qreal& top);
// The height of one row of a text box (leading included, as the text box lays it out).
qreal rowHeight(const QFont& font);
// The number of rows a paragraph takes in rows of the given width, counting its forced line
// breaks.
int rows(const QFont& font, const QString& text, qreal width);

} // namespace TextFit
