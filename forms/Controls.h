#pragma once
// The controls the pages are laid out with. Each is a Qt widget with the few behaviours the
// course relies on added; geometry and fonts are given in page pixels and scaled with the page.

#include "Colors.h"
#include "TextFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <future>
#include <initializer_list>
#include <vector>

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

    TForm* form_;
    QWidget* widget_;
    QRect bounds_;
    TFont font_;
    TTextFit fit_;
};

// Scales both edges of a page rectangle and takes the difference, so that neighbouring
// controls stay flush.
QRect scaledRect(const QRect& r, qreal s);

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

    using TControl::font;
    using TControl::setFont;
};

class TButton : public TWidgetControl<QPushButton> {
public:
    TButton(TForm* form, const QRect& bounds, const QString& caption, THandler onClick);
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

class TLabel : public TWidgetControl<QLabel> {
public:
    // A label is auto-sized when its bounds have no size.
    TLabel(TForm* form, const QRect& bounds, const QString& caption);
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

class TMemo : public TWidgetControl<QPlainTextEdit> {
public:
    TMemo(TForm* form, const QRect& bounds, const QStringList& lines);

    // Lines by logical index, whatever wrapping shows on screen.
    int lineCount() const { return int(lines_.size()); }
    QString line(int i) const;
    // Replaces line i; at the line count, appends one line; beyond it, does nothing. The
    // written line is scrolled into view.
    void setLine(int i, const QString& text);
    QStringList lines() const { return lines_; }
    void setLines(const QStringList& lines);

    // Whether the pupil has typed in the memo since the page last set all its lines.
    bool editedByPupil() const { return editedByPupil_; }

    // Lays out now the text a memo hidden since it was last written keeps for its show, as the
    // show would lay it out (the window is about to reveal it).
    void layOutNow();

    void setReadOnly(bool on);
    void setBorder(bool on);
    void setColor(TColor background);

    // A hidden page's memo gives its laid-out text back and keeps its lines, as a memo hidden
    // since it was written does: they are laid out again when the page is shown.
    void releaseCaches() override;

    // Where a paragraph of the memo's text stands in its viewport, as it is shown now.
    QRectF blockArea(const QTextBlock& block) const { return blockBoundingGeometry(block).translated(contentOffset()); }
    // Line i as the memo shows it: with a line separator (U+2028) where it breaks into rows.
    QString shownLine(int i) const;
    // The width of the memo's rows and the height they may fill, at a scale.
    qreal rowWidth(qreal scale) const;
    qreal rowsHeight(qreal scale) const;

protected:
    void applyFont(qreal scale) override;
    void refit() override;
    void layoutComplete() override;
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void keepTop();
    // Whether each shown line keeps, in a font at a scale, the rows it was given at the
    // design size.
    bool keepsRows(const QFont& font, qreal scale, int from, int to) const;
    // Whether the rows with something to see, in a font at a scale, stand within the box.
    bool rowsFit(const QFont& font, qreal scale) const;
    void render(int lineToShow);
    // Sets the whole text again and shows the line (none: -1).
    void layOut(int lineToShow);
    void nameFromLines();
    void showLine(int lineToShow);
    // Puts the cursor on the line it belongs on, if it was left behind.
    void placeCursor();
    // The line the cursor is on, or belongs on once it is placed.
    int cursorLine() const;
    void syncFromDocument();

    QStringList lines_;
    // Where each line breaks into rows, chosen at the design size with its fit: the rows are
    // the same at every scale.
    std::vector<QList<int>> breaks_;
    // Whether every row with something to see stands in the box with the memo at its top;
    // otherwise blank lines above them make it scroll to the line written.
    bool showsFromTop_ = true;
    bool editedByPupil_ = false;
    // The page areas of the controls that lie over the memo.
    std::vector<QRect> obstacles_;
    QHash<QString, QList<int>> rowBreaks_;
    QString autoName_;
    bool rendering_ = false;
    // Laying text out is the dearest part of building a page: a memo that cannot be seen
    // keeps its lines and lays them out when it is shown.
    bool stale_ = false;
    int lineToShow_ = -1;
    // Moving the cursor works out where its old and new places stand on screen, which lays
    // both lines out again: most of what writing a line cost on a large screen. A cursor that
    // is not drawn and need not scroll anything is placed only when it matters: when the memo
    // takes the focus.
    int pendingCursorLine_ = -1;
};

class TEdit : public TWidgetControl<QLineEdit> {
public:
    // The longest answer a box takes; what is typed or pasted beyond it is dropped.
    static constexpr int MaxAnswerLength = 200;

    TEdit(TForm* form, const QRect& bounds, TKeyHandler onKeyDown);
    QString text() const { return QLineEdit::text(); }
    // A text written by the page shows from its start, even when it is longer than the box.
    void setText(const QString& t)
    {
        QLineEdit::setText(t);
        setCursorPosition(0);
    }
    // Sends a key as the pupil would type it (tests and tools).
    void typeKey(int key);

    TKeyHandler onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class TRadioGroup : public TWidgetControl<QGroupBox> {
public:
    TRadioGroup(TForm* form, const QRect& bounds, const QString& caption, const QStringList& items, int columns,
        THandler onClick);

    int itemIndex() const { return itemIndex_; }
    // Sets the chosen item without running the handler; -1 shows nothing chosen.
    void setItemIndex(int i);
    int count() const { return int(buttons_.size()); }
    QString item(int i) const;
    QRadioButton* button(int i) const { return buttons_.at(size_t(i)); }
    // Chooses an item as the pupil would: the handler runs when the choice changes.
    void choose(int i);
    // A background colour fills the group's box, its items included.
    void setColor(TColor c);
    void applyScale(qreal scale) override;

    THandler onClick;

    // An item's place in the group, and the box its text has there, at a scale.
    QRect itemRect(int i, qreal scale) const;
    QRectF itemTextArea(int i, const QFont& font, qreal scale) const;
    const TTextFit& itemFit(int i) const { return itemFits_.at(size_t(i)); }

protected:
    QWidget* focusTarget() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void applyFont(qreal scale) override;
    void refit() override;
    void paintEvent(QPaintEvent* e) override;

private:
    void layoutItems(qreal scale);
    int indexOf(const QObject* item) const;
    // The one item Tab stops at.
    void setTabStop(int i);

    std::vector<QRadioButton*> buttons_;
    // Each item's text is fitted on its own.
    std::vector<TTextFit> itemFits_;
    int columns_;
    int itemIndex_ = -1;
};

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
    bool programmatic_ = false;
};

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
    bool programmatic_ = false;
};

// A picture stretched to its box, drawn with the page's drawing so that later drawing can
// cover it. Transparent where the picture is. On screen, while nothing has been drawn over
// it since it was painted, it is shown at the screen's resolution rather than as scaled page
// pixels, so that it stays sharp on a large screen.
class TImage : public TWidgetControl<QWidget> {
public:
    TImage(TForm* form, const QRect& bounds, const QString& svgResource);
    bool paintsOnCanvas() const override { return true; }
    void paintOnCanvas() override;
    bool watchesCanvas() const override { return true; }
    void canvasChanged(const QRect& area) override;
    bool paintsOnScreen() const override { return true; }
    void paintOnScreen(QPainter& painter, qreal scale) override;
    void releaseCaches() override;
    void prepareReveal(qreal scale) override;
    QString picture() const { return resource_; }
    // True while the picture is shown at the screen's resolution.
    bool showsSharp() const { return sharp_ && !isHidden(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    static QImage render(const QString& resource, QSize size);
    // The picture at a size: taken from a helper thread's drawing if one was made for that
    // size, otherwise drawn now.
    QImage drawn(QSize size);
    // The picture drawn at the page's size, and at its size on screen, each made again only
    // when its size changes.
    void keepPageSizePicture();
    void keepScreenPicture(QSize size);

    struct TDrawingAhead {
        QSize size;
        std::future<QImage> image;
    };

    QString resource_;
    // The main page's pictures, drawn on helper threads while the page builds the rest of
    // itself and is shown, until taken.
    std::vector<TDrawingAhead> drawingAhead_;
    QImage rendered_;
    // The page's drawing under the picture, as it was when the picture was painted over it.
    QImage under_;
    QImage onScreen_;
    bool sharp_ = false;
    bool compositing_ = false;
};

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

// Ticks on the user-interface thread while enabled. Ticks are never queued up: a slow tick
// delays the next. A timer keeps ticking on a hidden page.
class TTimer : public QObject {
    Q_OBJECT

public:
    TTimer(QObject* owner, int interval, THandler onTimer);
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool on);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms);
    // Runs one tick now if the timer is enabled, as if its interval had elapsed.
    void fire();

    THandler onTimer;

private:
    QTimer timer_;
};
