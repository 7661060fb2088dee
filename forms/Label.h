#pragma once

#include "Control.h"

#include <QLabel>

class TLabel : public TWidgetControl<QLabel> {
public:
    // A label is auto-sized when its bounds have no size.
    TLabel(TForm* form, const QRect& bounds, const QString& caption);
    bool fitsOnceBuilt() const override { return true; }
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    // A background colour paints the label's box; without one the label is transparent.
    void setColor(TColor c);
    void setTransparent();
    void setAlignment(Qt::Alignment a);
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void applyScale(qreal scale) override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool textFits(const QFont& font, qreal scale) const override;

private:
    bool autoSize_;
};
