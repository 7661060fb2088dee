#include "Looks.h"
#include "forms/Controls.h"
#include "forms/CourseStyle.h"
#include "forms/Form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The text box a widget shows the text of: the box itself, or the box whose viewport it is.
const QPlainTextEdit* textBoxOf(const QWidget* widget)
{
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return box;
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget->parentWidget()); box && box->viewport() == widget)
        return box;
    return nullptr;
}

// The kinds of widget whose looks are kept: those whose state is known here in full.
bool keptKind(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QGroupBox*>(widget) || textBoxOf(widget);
}

// The pointer changes a look in ways the state does not hold (hover), and so does the focus
// of a text box (its cursor blinks): such a widget always paints itself.
bool paintsItself(const QWidget* widget)
{
    const QWidget* owner = textBoxOf(widget);
    return widget->underMouse() || (owner && (owner->hasFocus() || owner->underMouse() || widget->hasFocus()));
}

// The smallest rectangle holding every pixel that is not wholly transparent, its edges on
// multiples of step.
QRect shownArea(const QImage& image, int step)
{
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (row[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return QRect();
    left -= left % step;
    top -= top % step;
    right = std::min(image.width(), (right / step + 1) * step) - 1;
    bottom = std::min(image.height(), (bottom / step + 1) * step) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rectangles holding every pixel of an image other than ground: bands of rows, in each
// band the runs of columns that hold such a pixel (runs closer than a gap make one), and
// following bands with the same runs merged into one. A box's frame, title and few lines of
// text come out as a handful of thin rectangles instead of the whole box. Edges on multiples
// of step.
std::vector<QRect> partsOtherThan(const QImage& image, quint32 ground, int step)
{
    const int band = 16 * step, gap = 32 * step;
    std::vector<QRect> parts;
    size_t lastBand = 0;
    std::vector<char> used(size_t(image.width()));
    for (int top = 0; top < image.height(); top += band) {
        const int bottom = std::min(image.height(), top + band);
        std::fill(used.begin(), used.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                used[size_t(x)] |= row[x] != ground;
        }
        std::vector<QRect> runs;
        for (int x = 0; x < image.width(); ++x) {
            if (!used[size_t(x)])
                continue;
            int left = x - x % step, right = x;
            for (int next = x + 1; next < image.width() && next <= right + gap; ++next) {
                if (used[size_t(next)])
                    right = next;
            }
            right = std::min(image.width(), (right / step + 1) * step) - 1;
            runs.push_back(QRect(QPoint(left, top), QPoint(right, bottom - 1)));
            x = right;
        }
        const bool same = lastBand < parts.size() && parts.size() - lastBand == runs.size()
            && parts.back().bottom() == top - 1
            && std::equal(runs.begin(), runs.end(), parts.begin() + std::ptrdiff_t(lastBand),
                [](const QRect& a, const QRect& b) { return a.left() == b.left() && a.right() == b.right(); });
        if (same) {
            for (size_t i = lastBand; i < parts.size(); ++i)
                parts[i].setBottom(bottom - 1);
        } else {
            lastBand = parts.size();
            parts.insert(parts.end(), runs.begin(), runs.end());
        }
    }
    return parts;
}

// The colour most of an image shows, read on a grid of points across it.
quint32 groundOf(const QImage& image)
{
    std::vector<quint32> seen;
    for (int j = 0; j < 16; ++j) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine((2 * j + 1) * image.height() / 32));
        for (int i = 0; i < 16; ++i)
            seen.push_back(row[(2 * i + 1) * image.width() / 32]);
    }
    std::sort(seen.begin(), seen.end());
    quint32 best = seen.front();
    size_t bestCount = 0;
    for (size_t i = 0; i < seen.size();) {
        size_t j = i;
        while (j < seen.size() && seen[j] == seen[i])
            ++j;
        if (j - i > bestCount) {
            best = seen[i];
            bestCount = j - i;
        }
        i = j;
    }
    return best;
}

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

TPreparedLooks::TState TPreparedLooks::stateOf(const QWidget* widget)
{
    TState s;
    s.kind = widget->metaObject();
    s.size = widget->size();
    s.ratio = widget->devicePixelRatioF();
    s.enabled = widget->isEnabled();
    // The style marks the focus only once the keyboard has moved it (a focus given by the page
    // to a pupil who clicks draws nothing).
    s.focusShown = widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    s.active = widget->isActiveWindow();
    s.palette = widget->palette().cacheKey();
    s.font = widget->font();
    s.style = widget->style();
    s.direction = int(widget->layoutDirection());
    if (const auto* frame = qobject_cast<const QFrame*>(widget))
        s.flags = frame->frameStyle() | frame->lineWidth() << 16;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        s.text = button->text();
        s.flags = int(button->isChecked()) | int(button->isDown()) << 1 | int(button->isCheckable()) << 2;
        if (const auto* push = qobject_cast<const QPushButton*>(widget))
            s.flags |= int(push->isDefault()) << 3 | int(push->isFlat()) << 4 | int(push->autoDefault()) << 5;
        s.icon = button->icon().cacheKey();
        s.revision = button->iconSize().width() | button->iconSize().height() << 16;
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        s.text = label->text();
        s.flags |= int(label->alignment()) << 20;
        s.revision = int(label->wordWrap()) | int(label->textFormat()) << 1 | label->margin() << 4;
        s.cursor = label->indent();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        s.text = group->title();
        s.flags = int(group->isCheckable()) | int(group->isChecked()) << 1 | int(group->isFlat()) << 2
            | int(group->alignment()) << 4;
        // A question group without a colour of its own fills its box with its page's.
        if (const auto* question = dynamic_cast<const TRadioGroup*>(widget))
            s.background = qint64(question->form()->Color());
    } else if (const QPlainTextEdit* box = textBoxOf(widget)) {
        // The viewport shows the box's text, in the box's font and colours.
        s.palette = box->palette().cacheKey();
        s.font = box->font();
        s.revision = box->document()->revision();
        s.verticalScroll = box->verticalScrollBar()->value();
        s.horizontalScroll = box->horizontalScrollBar()->value();
        s.cursor = box->textCursor().position() | int(box->isReadOnly()) << 30;
        s.text = box->placeholderText();
    }
    return s;
}

void TPreparedLooks::keep(QWidget* widget)
{
    if (!widget)
        return;
    // A look kept before would answer the paint that makes the new one.
    for (size_t i = 0; i < looks_.size(); ++i) {
        if (looks_[i].widget == widget) {
            drop(i);
            break;
        }
    }
    if (widget->size().isEmpty() || !keptKind(widget))
        return;
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The widget alone: its children keep looks of their own, and what lies beneath is on the
    // screen already when the widget paints.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Only the area that shows anything is kept, without its alpha where it covers all it
    // spans: copying it to the screen is then a plain copy of rows.
    QPoint at;
    const int step = ratio == std::round(ratio) ? int(ratio) : 0;
    if (step > 0) {
        const QRect shown = shownArea(image, step);
        at = shown.topLeft() / step;
        image = shown.isEmpty() ? QImage() : image.copy(shown);
        image.setDevicePixelRatio(ratio);
    }
    TLook look { widget, stateOf(widget), {}, QColor(), QRect() };
    if (!image.isNull() && opaque(image)) {
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
        // A box mostly of its background colour (a text box with a few lines in it, a frame
        // around its items) keeps that colour and only the parts that differ: filling is
        // cheaper than copying, and the copy of a large box is most of what revealing it costs.
        if (step > 0) {
            const quint32 ground = groundOf(image);
            const std::vector<QRect> parts = partsOtherThan(image, ground, step);
            qint64 area = 0;
            for (const QRect& r : parts)
                area += qint64(r.width()) * r.height();
            if (area * 4 < qint64(image.width()) * image.height() * 3) {
                look.ground = QColor::fromRgb(ground);
                look.groundArea = QRect(at, image.size() / step);
                for (const QRect& r : parts) {
                    QImage piece = image.copy(r);
                    piece.setDevicePixelRatio(ratio);
                    look.pieces.push_back({ at + r.topLeft() / step, std::move(piece) });
                }
                image = QImage();
            }
        }
    }
    if (!image.isNull())
        look.pieces.push_back({ at, std::move(image) });
    looks_.push_back(std::move(look));
    widget->installEventFilter(this);
}

bool TPreparedLooks::holds(const QWidget* widget) const
{
    return std::any_of(looks_.begin(), looks_.end(), [&](const TLook& l) { return l.widget == widget; });
}

void TPreparedLooks::drop(size_t i)
{
    if (QWidget* w = looks_[i].widget)
        w->removeEventFilter(this);
    looks_.erase(looks_.begin() + std::ptrdiff_t(i));
}

void TPreparedLooks::clear()
{
    while (!looks_.empty())
        drop(looks_.size() - 1);
    // The list's own block goes too: a hidden page keeps nothing made while it was shown.
    std::vector<TLook>().swap(looks_);
}

bool TPreparedLooks::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::Paint)
        return false;
    for (size_t i = 0; i < looks_.size(); ++i) {
        QWidget* widget = looks_[i].widget;
        if (widget != watched)
            continue;
        const bool same = !paintsItself(widget) && stateOf(widget) == looks_[i].state;
        if (same) {
            QPainter p(widget);
            p.setClipRegion(static_cast<QPaintEvent*>(e)->region());
            if (looks_[i].ground.isValid())
                p.fillRect(looks_[i].groundArea, looks_[i].ground);
            for (const TLook::TPiece& piece : looks_[i].pieces)
                p.drawImage(piece.at, piece.image);
        }
        drop(i);
        return same;
    }
    return false;
}

void TPreparedLooks::prepareHidden(const std::vector<TControl*>& controls, qreal scale)
{
    // The first paint of a control at the window's size loads its fonts at that size, lays
    // its text out, shapes and draws its glyphs and fills the style's caches: an animation
    // that reveals a question at its last tick paid all that within the tick. Each hidden
    // control is painted here instead, as it will look once revealed (enabled), and its look
    // is kept for the first paint after the reveal. Pictures draw theirs ahead; controls
    // whose painting is the page's own code are left alone.
    clear();
    const TPreparedPaint preparing;
    for (TControl* c : controls) {
        QWidget* w = c->widget();
        if (!w->isHidden() || w->size().isEmpty())
            continue;
        if (c->paintsOnCanvas() || c->paintsOnScreen()) {
            c->prepareReveal(scale);
            continue;
        }
        if (auto* memo = dynamic_cast<TMemo*>(c))
            memo->layOutNow();
        // Enabling a control for a moment is told to a screen reader, if one listens: for its
        // pupil a disabled control is painted as it stands, and paints itself when revealed.
        const bool enableForLook = !c->Enabled() && !QAccessible::isActive();
        if (enableForLook)
            w->setEnabled(true);
        keep(w);
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && !child->isWindow())
                keep(child);
        }
        if (enableForLook)
            w->setEnabled(false);
    }
}
