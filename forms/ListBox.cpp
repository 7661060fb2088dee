/*
 * Builds a single-choice list that runs its handler when the current row changes, except while
 * programmatic_ is set. setItemIndex and the focus handler raise that flag around their own row
 * changes, and applyScale gives the rows their height at the new scale.
 */
#include "ListBox.h"
#include "Form.h"

#include <algorithm>

TListBox::TListBox(TForm* form, const QRect& bounds, const QStringList& items, int itemHeight, THandler handler)
    : TWidgetControl(form, form, bounds)
    , onClick(std::move(handler))
    , itemHeight_(itemHeight)
{
    addItems(items);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setAccessibleName(QStringLiteral("Liste"));
    // Pressing the row that is already current changes nothing, so the handler does not run again.
    QObject::connect(this, &QListWidget::currentRowChanged, [this](int) {
        if (onClick && !programmatic_)
            onClick();
    });
    attach();
}

void TListBox::setItemIndex(int i)
{
    programmatic_ = true;
    if (i >= 0 && i < count()) {
        setCurrentRow(i);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
    programmatic_ = false;
}

void TListBox::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first item current when an empty selection gets the focus; a list takes
    // the focus without choosing anything.
    int before = currentRow();
    programmatic_ = true;
    QListWidget::focusInEvent(e);
    // If the base class moved from -1 to row 0, the row goes back to -1; the flag hides both
    // changes from onClick.
    if (before == -1 && currentRow() != -1)
        setCurrentRow(-1);
    programmatic_ = false;
}

QString TListBox::itemText(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    return item(i)->text();
}

void TListBox::applyScale(qreal scale)
{
    TControl::applyScale(scale);
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(std::max(1, scaledLength(bounds_.width(), scale)), std::max(1, scaledLength(itemHeight_, scale))));
}
