#include "RadioGroup.h"
#include "ControlText.h"
#include "Form.h"
#include "RadioItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TRadioGroup::TRadioGroup(TForm* form, const QRect& bounds, const QString& caption, const QStringList& items,
    int columns, THandler handler)
    : TWidgetControl(form, form, bounds, caption)
    , onClick(std::move(handler))
    , columns_(std::max(1, columns))
{
    setFlat(false);
    // A group is a window of its own over the page: it hides the drawing under it with the
    // page's colour (or its own), so the page need not paint beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < int(items.size()); ++i) {
        // Auto-exclusive items are radio buttons to assistive technology as well; the group
        // still keeps its choice itself, so that -1 can show nothing chosen.
        auto* b = new TRadioItem(items.at(i), this);
        b->setAutoExclusive(true);
        b->installEventFilter(this);
        QObject::connect(b, &QAbstractButton::clicked, [this, i] { choose(i); });
        buttons_.push_back(b);
    }
    setItemIndex(-1);
    attach();
}

QString TRadioGroup::item(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    return buttons_.at(size_t(i))->text();
}

void TRadioGroup::setItemIndex(int i)
{
    itemIndex_ = (i >= 0 && i < count()) ? i : -1;
    // An auto-exclusive item refuses to be unchecked: exclusiveness is lifted while the marks
    // are set.
    for (QRadioButton* b : buttons_)
        b->setAutoExclusive(false);
    for (int j = 0; j < count(); ++j) {
        QRadioButton* b = buttons_.at(size_t(j));
        b->setChecked(j == itemIndex_);
    }
    // Tab enters the group on its chosen item (the first when none is).
    setTabStop(std::max(itemIndex_, 0));
    for (QRadioButton* b : buttons_)
        b->setAutoExclusive(true);
}

void TRadioGroup::choose(int i)
{
    if (i < 0 || i >= count() || !QGroupBox::isEnabled())
        return;
    if (i == itemIndex_) {
        setItemIndex(i);
        return;
    }
    setItemIndex(i);
    if (onClick)
        onClick();
}

void TRadioGroup::setColor(TColor c) { fillBackground(c); }

void TRadioGroup::paintEvent(QPaintEvent* e)
{
    {
        // An opaque widget gets no background from Qt, its own colour included.
        QPainter p(this);
        p.fillRect(e->rect(), autoFillBackground() ? palette().brush(QPalette::Window) : QBrush(toQColor(form_->Color())));
    }
    QGroupBox::paintEvent(e);
}

QWidget* TRadioGroup::focusTarget()
{
    if (buttons_.empty())
        return this;
    return buttons_.at(size_t(std::max(itemIndex_, 0)));
}

int TRadioGroup::indexOf(const QObject* item) const
{
    for (int j = 0; j < count(); ++j) {
        if (buttons_.at(size_t(j)) == item)
            return j;
    }
    return -1;
}

void TRadioGroup::setTabStop(int i)
{
    for (int j = 0; j < count(); ++j)
        buttons_.at(size_t(j))->setFocusPolicy(j == i ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* e)
{
    const int cur = indexOf(watched);
    if (cur < 0)
        return QGroupBox::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        int step = 0;
        if (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Left)
            step = -1;
        else if (ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Right)
            step = 1;
        if (step != 0) {
            // Choosing has consequences on every page (the answer is written and the group
            // locked): the arrows only move the focus, and Space or Enter chooses. The focused
            // item is the group's tab stop while the focus stays in the group, so that
            // Shift+Tab leaves it instead of landing on its first item.
            const int n = count();
            const int next = ((cur + step) % n + n) % n;
            setTabStop(next);
            buttons_.at(size_t(next))->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (!ke->isAutoRepeat())
                choose(cur);
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        // Once the focus has left the group, Tab enters it again on its chosen item (the first
        // when none is).
        QWidget* now = QApplication::focusWidget();
        if (!now || !isAncestorOf(now))
            setTabStop(std::max(itemIndex_, 0));
    }
    return QGroupBox::eventFilter(watched, e);
}

void TRadioGroup::applyFont(qreal scale)
{
    widget_->setFont(scaledFont(scale));
    applyFontColor({ QPalette::WindowText });
    // Each item has its own fit: a long item is condensed without condensing its neighbours.
    const int px = std::max(1, int(std::floor(font_.height * scale + 1e-9)));
    for (int i = 0; i < count(); ++i) {
        const TTextFit& fit = itemFits_.at(size_t(i));
        const int itemPx = std::max(1, int(std::floor(fit.height * scale + 1e-9)));
        const QFont f = TextFit::sized(font_.toQFont(scale), itemPx, fit.stretch);
        QFont shown = f;
        if (scale != 1.0 && fit.fits) {
            shown = TextFit::atScale(f, fit.stretch, [&](const QFont& g) {
                return TextFit::fitsArea(g, shownCaption(item(i)), itemTextArea(i, g, scale), Qt::AlignVCenter);
            });
        }
        // The item's font is its own only where it differs from the group's.
        if (shown.stretch() == QFont::AnyStretch && shown.pixelSize() == px)
            buttons_.at(size_t(i))->setFont(QFont());
        else
            buttons_.at(size_t(i))->setFont(shown);
    }
}

void TRadioGroup::refit()
{
    TControl::refit();
    itemFits_.clear();
    for (int i = 0; i < count(); ++i) {
        itemFits_.push_back(TextFit::choose(font_.height, [&](int h, int stretch) {
            const QFont f = designFont(h, stretch);
            return TextFit::fitsArea(f, shownCaption(item(i)), itemTextArea(i, f, 1.0), Qt::AlignVCenter);
        }));
    }
}

void TRadioGroup::applyScale(qreal scale)
{
    TControl::applyScale(scale);
    layoutItems(scale);
}

QRect TRadioGroup::itemRect(int i, qreal scale) const
{
    // Items fill the columns one after the other, top to bottom, as the layouts were drawn.
    const int n = count();
    const int perColumn = (n + columns_ - 1) / columns_;
    const int textHeight = QFontMetrics(font_.toQFont(1.0)).height();
    const int buttonWidth = (bounds_.width() - 10) / columns_;
    const int free = bounds_.height() - textHeight - 5;
    const int buttonHeight = std::max(1, free / perColumn);
    const int top = textHeight + 1 + (free % perColumn) / 2;
    return scaledRect(QRect((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + top, buttonWidth, buttonHeight), scale);
}

QRectF TRadioGroup::itemTextArea(int i, const QFont& font, qreal scale) const
{
    const QRect r = itemRect(i, scale);
    return besideMark(QRect(QPoint(0, 0), r.size()), font);
}

void TRadioGroup::layoutItems(qreal scale)
{
    for (int i = 0; i < count(); ++i)
        buttons_.at(size_t(i))->setGeometry(itemRect(i, scale));
}
