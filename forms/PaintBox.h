#pragma once

#include "Control.h"

// A transparent area whose handler paints the page's drawing there.
class TPaintBox : public TWidgetControl<QWidget> {
public:
    TPaintBox(TForm* form, const QRect& bounds, THandler onPaint);
    bool paintsOnCanvas() const override { return true; }
    void paintOnCanvas() override;

    THandler onPaint;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
