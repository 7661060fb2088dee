#include "CourseStyle.h"
#include "fast/Tuning.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <vector>

int TPreparedPaint::depth_ = 0;

TCourseStyle::TCourseStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int TCourseStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    qreal px = widget ? widget->font().pixelSize() : -1;
    if (px > 0) {
        switch (metric) {
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return std::max(2, int(px / 4));
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return std::max(9, int(px * 13 / 16));
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TCourseStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_FrameGroupBox:
        // A course run plain lets Fusion stretch its frame picture itself: the same pixels.
        if (Tuning::enabled() && drawGroupFrame(option, painter, widget))
            return;
        break;
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
    case PE_PanelButtonCommand:
        if (drawCachedMark(element, option, painter, widget))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion's group frame is a small picture stretched over the whole group, its inside too:
// a large scaled blit, shared out over helper threads, the first time a group is shown.
// The inside is one even tint, and so are the sides along their length: the same pixels
// come from the corners drawn as they are, the sides stretched and the inside filled.
bool TCourseStyle::drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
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
        top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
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

// Fusion draws each radio and check mark, and each button's panel, with anti-aliased paths
// and gradients every time it is painted: a group of seven items pays that seven times when
// it appears, and a large button's rounded panel costs more than its text. Each is drawn
// once for each size, state and palette, and copied after that.
bool TCourseStyle::drawCachedMark(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QRect r = option->rect;
    const QTransform& t = painter->deviceTransform();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // Only where the copy lands on whole device pixels, unturned, and is small enough to
    // keep. Fusion sizes a mark by its width: in a rectangle that is not square it
    // overflows, and is drawn as it is.
    const bool panel = element == PE_PanelButtonCommand;
    if (r.isEmpty() || r.width() * r.height() * dpr * dpr > 160000 || (!panel && r.width() != r.height())
        || t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr)
        return false;
    const QPointF at = t.map(QPointF(r.topLeft()));
    if (at.x() != std::floor(at.x()) || at.y() != std::floor(at.y()))
        return false;
    QPixmap mark = cachedMark(element, option, widget, dpr);
    // A control painted off screen before it is revealed is usually still disabled: its
    // enabled look, the one the pupil will see, is drawn into the cache as well.
    if (TPreparedPaint::active() && !(option->state & State_Enabled)) {
        // A copy of the option's own type (style options have no virtual destructor).
        const auto keepEnabled = [&](auto enabled) {
            enabled.state |= State_Enabled;
            enabled.palette.setCurrentColorGroup(enabled.state & State_Active ? QPalette::Active : QPalette::Inactive);
            cachedMark(element, &enabled, widget, dpr);
        };
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            keepEnabled(QStyleOptionButton(*button));
        else
            keepEnabled(QStyleOption(*option));
    }
    painter->drawPixmap(r.topLeft(), mark);
    return true;
}

// The palette's colours, as one number. Every control holds a palette of its own, so the
// palette's cache key would give each control its own copies, and new ones each time the
// page is scaled (its colours are set again then), although most are alike.
quint64 TCourseStyle::colourKey(const QPalette& palette)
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

QPixmap TCourseStyle::cachedMark(PrimitiveElement element, const QStyleOption* option, const QWidget* widget, qreal dpr) const
{
    const QRect r = option->rect;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Fusion marks the focus only once the keyboard has moved it: a focus given by the
    // page draws as no focus, and shares its copy.
    uint state = uint(option->state);
    if ((state & (State_HasFocus | State_KeyboardFocusChange)) != (State_HasFocus | State_KeyboardFocusChange))
        state &= ~uint(State_HasFocus | State_KeyboardFocusChange);
    const quint64 colours = colourKey(option->palette);
    const TMarkKey key { int(element), button ? int(button->features) : -1, r.width(), r.height(), state, colours, dpr };
    // A course run plain draws each mark afresh, on its own, and keeps none: the pixels are
    // those of a mark drawn alone and laid over the control, as the kept copies are.
    const bool keep = Tuning::enabled();
    if (auto found = marks_.find(key); keep && found != marks_.end()) {
        found->second.used = ++uses_;
        return found->second.pixmap;
    }
    QPixmap mark(r.size() * dpr);
    mark.setDevicePixelRatio(dpr);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.translate(-r.topLeft());
    QProxyStyle::drawPrimitive(element, option, &p, widget);
    p.end();
    if (!keep)
        return mark;
    const qint64 bytes = qint64(mark.width()) * mark.height() * 4;
    if (marksBytes_ + bytes > MarksBudget)
        forgetLeastUsedMarks();
    marksBytes_ += bytes;
    marks_.emplace(key, TKeptMark { mark, bytes, ++uses_ });
    return mark;
}

// When the copies outgrow their budget, the half least used lately go.
void TCourseStyle::forgetLeastUsedMarks() const
{
    std::vector<quint64> uses;
    uses.reserve(marks_.size());
    for (const auto& [key, kept] : marks_)
        uses.push_back(kept.used);
    std::nth_element(uses.begin(), uses.begin() + std::ptrdiff_t(uses.size() / 2), uses.end());
    const quint64 median = uses.empty() ? 0 : uses[uses.size() / 2];
    for (auto it = marks_.begin(); it != marks_.end();) {
        if (it->second.used <= median) {
            marksBytes_ -= it->second.bytes;
            it = marks_.erase(it);
        } else {
            ++it;
        }
    }
}

void TCourseStyle::forgetMarks()
{
    marks_.clear();
    marksBytes_ = 0;
}
