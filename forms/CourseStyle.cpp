#include "CourseStyle.h"
#include "fast/StyleCopies.h"
#include "fast/Tuning.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

int TPreparedPaint::depth_ = 0;

TCourseStyle::TCourseStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , copies_(std::make_unique<TStyleCopies>())
{
}

TCourseStyle::~TCourseStyle() = default;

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
        if (Tuning::enabled() && DrawBandedGroupFrame(baseStyle(), option, painter, widget))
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

// Radio and check marks and button panels are drawn alone, then laid over the control: a mark
// drawn in place and one drawn alone do not give the same pixels, and the copies the fast path
// keeps are drawn alone. Fusion draws each with anti-aliased paths and gradients every time it
// is painted (a group of seven items pays that seven times when it appears); the fast path
// draws each once for each size, state and palette, and copies it after that.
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

QPixmap TCourseStyle::cachedMark(PrimitiveElement element, const QStyleOption* option, const QWidget* widget, qreal dpr) const
{
    const auto alone = [&] {
        QPixmap mark(option->rect.size() * dpr);
        mark.setDevicePixelRatio(dpr);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, &p, widget);
        p.end();
        return mark;
    };
    return Tuning::enabled() ? copies_->mark(element, option, dpr, alone) : alone();
}

void TCourseStyle::forgetMarks() { copies_->forget(); }

int TCourseStyle::keptMarks() const { return copies_->kept(); }
