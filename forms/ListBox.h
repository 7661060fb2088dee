/*
 * A single-choice list whose handler hears of row changes made by the user but not of those made
 * through setItemIndex.
 */
#pragma once

#include "Control.h"

#include <QListWidget>

class TListBox : public TWidgetControl<QListWidget> {
public:
    TListBox(TForm* form, const QRect& bounds, const QStringList& items, int itemHeight, THandler onClick);
    int itemIndex() const { return currentRow(); }
    // Sets the selection without running the handler; -1 selects nothing.
    void setItemIndex(int i);
    QString itemText(int i) const;
    void applyScale(qreal scale) override;

    THandler onClick;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    int itemHeight_;
    // True while the list changes its own row, which silences onClick.
    bool programmatic_ = false;
};
