#pragma once
// What every control shares: its place and font in page pixels, the page it belongs to, and
// the rules of Visible, Enabled and SetFocus that the pages are written against.

#include "Colors.h"
#include "TextFit.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <functional>
#include <initializer_list>

class TForm;

using THandler = std::function<void()>;
using TKeyHandler = std::function<void(int key)>;

// Key codes passed to key-down handlers: Return and keypad Enter are both 13.
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

struct TFont {
    QString name = QStringLiteral("Times New Roman");
    int height = 16; // in page pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TColor color = clWindowText;

    QFont toQFont(qreal scale) const;
};

// What every control shares, whatever Qt widget it is: its place and font in page pixels, and
// the page it belongs to.
class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    // A control leaves its page's list when it is destroyed.
    virtual ~TControl();

    TForm* form() const { return form_; }
    QWidget* widget() const { return widget_; }

    QRect bounds() const { return bounds_; }
    void setBounds(const QRect& r);

    const TFont& font() const { return font_; }
    void setFont(const TFont& f);
    void setFontColor(TColor c);

    // Places the widget for the page's current scale.
    virtual void applyScale(qreal scale);

    // How the control's text was fitted to its box at the design size.
    const TTextFit& textFit() const { return fit_; }

    // The Visible, Enabled and SetFocus of the pages, the one place where their rules live.
    // Visibility and enabled state are the control's own, as the layout and the handlers set
    // them, whether or not its page is shown. Hiding or disabling the focused control leaves
    // the page without a focused control (Qt would slide the focus onto the next one).
    bool Visible() const { return !widget_->isHidden(); }
    void SetVisible(bool on) { widget_->setVisible(on); }
    bool Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool on);
    // A focus move aimed at a hidden or disabled page, or a hidden or disabled control, does
    // nothing: a timer may end its animation after the pupil has left the page.
    void SetFocus();

    // Paint boxes and pictures take part in the page's repaint; the other controls lie above
    // the drawing and paint themselves.
    virtual bool paintsOnCanvas() const { return false; }
    virtual void paintOnCanvas() {}
    // The page is hidden: what the control keeps only to draw faster can go.
    virtual void releaseCaches() {}
    // The control is hidden on a page just shown: what its reveal will draw can be made now,
    // off the tick that reveals it, and kept until the page is hidden.
    virtual void prepareReveal(qreal scale) { Q_UNUSED(scale); }
    // Told of every change of the page's canvas, in page pixels, if it watches the canvas
    // (asked once, when the control joins its page: a tick may set a thousand pixels).
    virtual bool watchesCanvas() const { return false; }
    virtual void canvasChanged(const QRect& area) { Q_UNUSED(area); }
    // Draws over the scaled canvas on screen, at the screen's own resolution, inside the
    // control's own widget area.
    virtual bool paintsOnScreen() const { return false; }
    virtual void paintOnScreen(QPainter& painter, qreal scale)
    {
        Q_UNUSED(painter);
        Q_UNUSED(scale);
    }

protected:
    TControl(TForm* form, QWidget* self, const QRect& bounds);
    // Every control kind ends its constructor with this: the page then lists and places it.
    void attach();
    virtual void applyFont(qreal scale);
    // Whether the control's text, in a font, stands whole in its box at a scale (at 1, the
    // page's design size). Controls without a text of their own have nothing to fit.
    virtual bool textFits(const QFont& font, qreal scale) const
    {
        Q_UNUSED(font);
        Q_UNUSED(scale);
        return true;
    }
    // Chooses the text's fit at the design size again: after its text, font or box changed.
    virtual void refit();
    // Fits the text again and applies the font at the page's scale, and the box too when `box`.
    // While its page is being built, a label or a button (whose constructors and setters
    // fit it again at each step: text, alignment, font) is only marked, and fitted once when
    // the page has been built (TForm::created); nothing reads its fit before.
    void fitAgain(bool box);
    virtual bool fitsOnceBuilt() const { return false; }
    // The page has been built: the controls marked by fitAgain are fitted, in layout order.
    static void fitPending(const std::vector<TControl*>& controls);
    // The page's layout is built: the controls that lie over this one are known.
    virtual void layoutComplete() {}
    friend class TForm;
    // The control's font at a scale, its fit applied: condensed a little more where the
    // scale's rounding would push the text out.
    QFont scaledFont(qreal scale) const;
    // The font at the design size with a height and a stretch.
    QFont designFont(int height, int stretch) const;
    // Gives the widget the font colour for its active and inactive states (disabled keeps the
    // style's grey).
    void applyFontColor(std::initializer_list<QPalette::ColorRole> roles);
    // A background colour that fills the control's box (labels, groups).
    void fillBackground(TColor c);
    void moveFocusOut();
    // The widget that takes the focus for this control.
    virtual QWidget* focusTarget() { return widget_; }

    void changeVisible(bool on, const std::function<void(bool)>& base);
    // The accessible name changed: a shown drawing says its new one.
    void nameChanged();

    TForm* form_;
    QWidget* widget_;
    QRect bounds_;
    TFont font_;
    TTextFit fit_;

private:
    bool fitsLater() const;
    bool fitPending_ = false;
};

// Scales both edges of a page rectangle and takes the difference, so that neighbouring
// controls stay flush.
QRect scaledRect(const QRect& r, qreal s);

// A page length at a scale, rounded to the nearest pixel.
int scaledLength(int v, qreal s);

// Adds the shared rules to a Qt widget class. Qt's own setEnabled, isEnabled, isVisible and
// setFocus are not reachable through a control: their meanings differ from the pages' ones
// (Qt's isVisible is false on a hidden page, its setEnabled slides the focus on), and the
// control's Enabled, Visible and SetFocus say what the pages mean. setVisible, which Qt calls
// too, keeps the pages' rule whoever calls it.
template <class W>
class TWidgetControl : public W, public TControl {
public:
    template <class... Args>
    TWidgetControl(TForm* form, QWidget* parent, const QRect& bounds, Args&&... args)
        : W(std::forward<Args>(args)..., parent)
        , TControl(form, this, bounds)
    {
    }

    void setVisible(bool on) override
    {
        changeVisible(on, [this](bool v) { W::setVisible(v); });
    }
    void setEnabled(bool) = delete;
    bool isEnabled() const = delete;
    bool isVisible() const = delete;
    void setFocus() = delete;
    void setFocus(Qt::FocusReason) = delete;

    // A drawing renamed while it is shown tells a listening pupil what it now shows.
    void setAccessibleName(const QString& name)
    {
        const bool changed = name != W::accessibleName();
        W::setAccessibleName(name);
        if (changed)
            nameChanged();
    }

    using TControl::font;
    using TControl::setFont;
};
