/*
 * A page's check box whose handler answers clicks, not marks set by code.
 */
#pragma once

#include "Control.h"

#include <QCheckBox>

class TCheckBox : public TWidgetControl<QCheckBox> {
public:
    TCheckBox(TForm* form, const QRect& bounds, const QString& caption, THandler onClick);
    bool checked() const { return isChecked(); }
    // Sets the mark without running the handler.
    void setChecked(bool on);

    THandler onClick;

protected:
    bool textFits(const QFont& font, qreal scale) const override;

private:
    // True only while setChecked runs; the click slot then skips the handler.
    bool programmatic_ = false;
};
