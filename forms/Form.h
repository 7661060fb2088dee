#pragma once
// A page of the course: an 800x553 surface in page pixels with its canvas and its controls,
// shown one at a time in the course window (or, for the help page, in a window of its own).
// The page's Visible and Enabled state are its own, as the handlers set them, and follow the
// rules the pages are written against: a page counts as visible before its show handler
// runs, showing a visible page does nothing, hiding runs none of the page's handlers.

#include "Canvas.h"
#include "Controls.h"
#include "PageWindow.h"

#include <QWidget>

#include <memory>
#include <vector>

class TPreparedLooks;
class TPresenter;

class TForm : public QWidget {
public:
    static constexpr int PageWidth = TCanvas::Width;
    static constexpr int PageHeight = TCanvas::Height;

    explicit TForm(const QString& caption, TWindowKind kind = wkCourse);
    ~TForm() override;

    QString Caption() const { return caption_; }
    TColor Color() const { return color_; }
    void setColor(TColor c) { color_ = c; }

    // The default font that controls inherit unless their layout gives another one.
    TFont Font;

    TCanvas Canvas;

    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    void Enable() { setFormEnabled(true); }
    void Disable() { setFormEnabled(false); }
    void setFormEnabled(bool on);
    bool Enabled() const { return enabled_; }
    // Leaves the page without a focused control.
    void DefocusControl();
    // Closes the page: the main page ends the program, any other page is hidden.
    void Close();

    // True from the constructor of a page the application builds (CreateForm) until that page
    // has been built: its labels and buttons are fitted once then (TControl::fitAgain).
    bool building() const { return building_; }

    // Runs once the page's constructor has built its layout: the application calls it when it
    // adopts the page, before FormCreate.
    void created()
    {
        building_ = false;
        TControl::fitPending(controls_);
        layoutBuilt();
        for (TControl* c : controls_)
            c->layoutComplete();
        FormCreate();
    }

    // Handlers a page may override. FormCreate runs once, after the layout is built.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormPaint() {}
    virtual void FormMouseDown(int X, int Y)
    {
        Q_UNUSED(X);
        Q_UNUSED(Y);
    }

    // Pages that are answered by pressing on the drawing can also be answered from the
    // keyboard: while the page itself has the focus, the arrow keys move a pointer over the
    // page (with Shift, ten pixels at a time) and Enter or Space presses there.
    // The pointer starts at `start` each time the page is shown.
    void setKeyboardPointer(bool on, QPoint start = QPoint(PageWidth / 2, PageHeight / 2));
    QPoint keyboardPointer() const { return pointer_; }

    // The page's controls in layout order.
    const std::vector<TControl*>& controls() const { return controls_; }
    // The control that holds the focus on this page, if any.
    TControl* focusedControl() const;

    // Asks for a repaint of an area of the page, carried out once the current handler has
    // returned; several requests before then make one repaint of their bounding box.
    void invalidate(const QRect& area);
    void invalidateAll() { invalidate(QRect(0, 0, PageWidth, PageHeight)); }
    // Carries out a pending repaint now (tests and tools).
    void flushRepaint();
    // How many repaints the page has carried out.
    int repaintCount() const { return repaints_; }

    qreal scale() const { return scale_; }
    void applyScale(qreal s);
    TPageWindow* pageWindow() const { return window_; }
    TWindowKind windowKind() const { return kind_; }

    // Registers a control; controls do it themselves when they are built, and leave the list
    // when they are destroyed.
    void addControl(TControl* c);
    void removeControl(TControl* c);

    // Layout helpers: each builds a control of this page in layout order.
    TButton* button(QRect r, const QString& caption, THandler onClick = {});
    TBitBtn* bitBtn(QRect r, TBitBtnKind kind, const QString& caption, THandler onClick = {});
    TLabel* label(QRect r, const QString& caption);
    TMemo* memo(QRect r, const QStringList& lines);
    TEdit* edit(QRect r, TKeyHandler onKeyDown = {});
    TRadioGroup* radioGroup(QRect r, const QString& caption, const QStringList& items, int columns, THandler onClick = {});
    TCheckBox* checkBox(QRect r, const QString& caption, THandler onClick = {});
    TListBox* listBox(QRect r, const QStringList& items, int itemHeight, THandler onClick = {});
    TImage* image(QRect r, const QString& picture);
    TPaintBox* paintBox(QRect r, THandler onPaint = {});
    TTimer* timer(int interval, THandler onTimer);

protected:
    // Hooks for a base of pages: layoutBuilt runs once after the layout is built, beforeShow
    // each time the page is shown, just before its show handler.
    virtual void layoutBuilt() {}
    virtual void beforeShow() {}

    // Binds a member function of the page to a control's event.
    template <class T>
    THandler on(void (T::*handler)())
    {
        T* self = static_cast<T*>(this);
        return [self, handler] { (self->*handler)(); };
    }
    template <class T>
    TKeyHandler on(void (T::*handler)(int))
    {
        T* self = static_cast<T*>(this);
        return [self, handler](int key) { (self->*handler)(key); };
    }

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // The centre of the pointer's page pixel on screen.
    QPoint pointerOnScreen() const;
    QRect pointerScreenRect() const;
    void pressAtPointer();
    void repaintArea(const QRect& area);
    void showCanvasChange(const QRect& pageRect);
    // Asks the screen to show what the page's drawing changed since it was last shown.
    void bringChangesToScreen();
    // Right after the page's first paint: the presenter settles, and the page's hidden
    // controls are painted once off screen, so that revealing one later costs only its paint.
    void settleAfterFirstPaint();
    TPreparedLooks* looks_ = nullptr;
    std::unique_ptr<TPresenter> presenter_;
    friend class TPageWindow;

    QString caption_;
    TColor color_ = clWhite;
    TWindowKind kind_;
    TPageWindow* window_ = nullptr;
    std::vector<TControl*> controls_;
    // The controls told of every change of the drawing.
    std::vector<TControl*> canvasWatchers_;
    bool visible_ = false;
    bool enabled_ = true;
    bool building_ = false;
    qreal scale_ = 1.0;
    // A hidden page takes a new scale only when it is shown again.
    bool scalePending_ = false;
    QRect pending_;
    bool flushQueued_ = false;
    bool paintedSinceShow_ = false;
    int repaints_ = 0;
    bool pointerKeys_ = false;
    bool pointerShown_ = false;
    QPoint pointer_ { PageWidth / 2, PageHeight / 2 };
    QPoint pointerStart_ { PageWidth / 2, PageHeight / 2 };
};
