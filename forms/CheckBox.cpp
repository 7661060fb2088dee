/*
 * Joins a Qt check box to its page: clicks run the handler, and the caption is fitted beside the
 * mark.
 */
#include "CheckBox.h"
#include "ControlText.h"
#include "Form.h"

TCheckBox::TCheckBox(TForm* form, const QRect& bounds, const QString& caption, THandler handler)
    : TWidgetControl(form, form, bounds, caption)
    , onClick(std::move(handler))
{
    QObject::connect(this, &QAbstractButton::clicked, [this] {
        if (onClick && !programmatic_)
            onClick();
    });
    // Called here rather than in a base constructor, so that fitting the caption reaches this
    // class's textFits.
    attach();
}

bool TCheckBox::textFits(const QFont& font, qreal scale) const
{
    return TextFit::fitsArea(font, shownCaption(text()), besideMark(QRect(QPoint(0, 0), scaledRect(bounds_, scale).size()), font), Qt::AlignVCenter);
}

void TCheckBox::setChecked(bool on)
{
    programmatic_ = true;
    QCheckBox::setChecked(on);
    programmatic_ = false;
}
