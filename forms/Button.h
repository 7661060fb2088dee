#pragma once

#include "Control.h"

#include <QPushButton>

class TButton : public TWidgetControl<QPushButton> {
public:
    TButton(TForm* form, const QRect& bounds, const QString& caption, THandler onClick);
    bool fitsOnceBuilt() const override { return true; }
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setHandCursor(bool on = true);
    // Clicks as the pupil would (tests and tools).
    void press() { click(); }

    THandler onClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void applyFont(qreal scale) override;
    bool textFits(const QFont& font, qreal scale) const override;
};

enum class TBitBtnKind { bkClose, bkOK };
inline constexpr TBitBtnKind bkClose = TBitBtnKind::bkClose;
inline constexpr TBitBtnKind bkOK = TBitBtnKind::bkOK;

// A button with the glyph and default caption of its kind. The close kind closes its page.
class TBitBtn : public TButton {
public:
    TBitBtn(TForm* form, const QRect& bounds, TBitBtnKind kind, const QString& caption, THandler onClick);
    TBitBtnKind kind() const { return kind_; }

private:
    TBitBtnKind kind_;
};
