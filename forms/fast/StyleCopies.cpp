#include "StyleCopies.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <vector>

// The palette's colours, as one number. Every control holds a palette of its own, so the
// palette's cache key would give each control its own copies, and new ones each time the
// page is scaled (its colours are set again then), although most are alike.
quint64 TStyleCopies::colourKey(const QPalette& palette)
{
    TMixedKey h;
    h.mix(quint64(palette.currentColorGroup()));
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            // A pattern or a gradient is not told by its colour alone.
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush)
                return palette.cacheKey();
            h.mix(b.style() == Qt::NoBrush ? 0 : b.color().rgba64());
        }
    }
    return h.value;
}

QPixmap TStyleCopies::mark(QStyle::PrimitiveElement element, const QStyleOption* option, qreal dpr,
    const std::function<QPixmap()>& draw)
{
    const QRect r = option->rect;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Fusion marks the focus only once the keyboard has moved it: a focus given by the
    // page draws as no focus, and shares its copy.
    uint state = uint(option->state);
    constexpr uint keyboardFocus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if ((state & keyboardFocus) != keyboardFocus)
        state &= ~keyboardFocus;
    const TMarkKey key { int(element), button ? int(button->features) : -1, r.width(), r.height(), state,
        colourKey(option->palette), dpr };
    if (auto found = marks_.find(key); found != marks_.end()) {
        found->second.used = ++uses_;
        return found->second.pixmap;
    }
    QPixmap made = draw();
    const qint64 bytes = qint64(made.width()) * made.height() * 4;
    if (bytes_ + bytes > Budget)
        forgetLeastUsed();
    bytes_ += bytes;
    marks_.emplace(key, TKeptMark { made, bytes, ++uses_ });
    return made;
}

// When the copies outgrow their budget, the half least used lately go.
void TStyleCopies::forgetLeastUsed()
{
    std::vector<quint64> uses;
    uses.reserve(marks_.size());
    for (const auto& [key, kept] : marks_)
        uses.push_back(kept.used);
    std::nth_element(uses.begin(), uses.begin() + std::ptrdiff_t(uses.size() / 2), uses.end());
    const quint64 median = uses.empty() ? 0 : uses[uses.size() / 2];
    for (auto it = marks_.begin(); it != marks_.end();) {
        if (it->second.used <= median) {
            bytes_ -= it->second.bytes;
            it = marks_.erase(it);
        } else {
            ++it;
        }
    }
}

void TStyleCopies::forget()
{
    marks_.clear();
    bytes_ = 0;
}

// Fusion's group frame is a small picture stretched over the whole group, its inside too:
// a large scaled blit, shared out over helper threads, the first time a group is shown.
// The inside is one even tint, and so are the sides along their length: the same pixels
// come from the corners drawn as they are, the sides stretched and the inside filled.
bool DrawBandedGroupFrame(const QStyle* fusion, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    static const QPixmap picture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    constexpr int m = 6;
    const int pw = picture.width();
    const int ph = picture.height();
    if (picture.isNull() || picture.devicePixelRatio() != 1.0 || pw <= 2 * m || ph <= 2 * m)
        return false;
    // Where Fusion puts the frame: below the title, or just below the top edge when there
    // is no title to leave room for.
    int top = 3;
    auto* group = qobject_cast<const QGroupBox*>(widget);
    if (!group || group->isCheckable() || !group->title().isEmpty())
        top += std::max(fusion->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    if (frame.width() <= 2 * m || frame.height() <= 2 * m)
        return false;
    const QColor inside = picture.toImage().pixelColor(pw / 2, ph / 2);
    const int x0 = frame.left(), x1 = frame.left() + m, x2 = frame.right() + 1 - m;
    const int y0 = frame.top(), y1 = frame.top() + m, y2 = frame.bottom() + 1 - m;
    const int iw = x2 - x1;
    painter->drawPixmap(QPoint(x0, y0), picture, QRect(0, 0, m, m));
    painter->drawPixmap(QPoint(x2, y0), picture, QRect(pw - m, 0, m, m));
    painter->drawPixmap(QPoint(x0, y2), picture, QRect(0, ph - m, m, m));
    painter->drawPixmap(QPoint(x2, y2), picture, QRect(pw - m, ph - m, m, m));
    painter->drawPixmap(QRect(x1, y0, iw, m), picture, QRect(m, 0, pw - 2 * m, m));
    painter->drawPixmap(QRect(x1, y2, iw, m), picture, QRect(m, ph - m, pw - 2 * m, m));
    // Qt shares any drawing of 96 rows or more out over helper threads, starting them when
    // none is waiting: a tick that reveals a group paid more for that than for the frame.
    // The sides and the inside go down in bands of fewer device rows; the sides being even
    // along their length, each band stretched over its own rows gives the same pixels.
    const int band = std::max(1, int(64 / std::max(1.0, std::ceil(painter->deviceTransform().m22()))));
    for (int y = y1; y < y2; y += band) {
        const int h = std::min(band, y2 - y);
        painter->drawPixmap(QRect(x0, y, m, h), picture, QRect(0, m, m, ph - 2 * m));
        painter->drawPixmap(QRect(x2, y, m, h), picture, QRect(pw - m, m, m, ph - 2 * m));
        painter->fillRect(QRect(x1, y, iw, h), inside);
    }
    return true;
}
