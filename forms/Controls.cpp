#include "Controls.h"
#include "Announcer.h"
#include "Form.h"
#include "Application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int scaled(int v, qreal s) { return int(std::lround(v * s)); }

// Qt drops a line's shaped glyphs once it is laid out and shapes the text again at every paint,
// which costs as much as drawing it on a large screen; a memo repaints its lines each time one
// is written or revealed. They are kept until the text changes: a few kilobytes for a page's
// memos, and only while the page is shown.
void keepShapes(const QTextBlock& block)
{
    if (QTextLayout* layout = block.layout())
        layout->setCacheEnabled(true);
}


// The family a page's font is asked for by. The pages name the families of the desktop they
// were laid out on; where one is not installed, Qt asks the system for a list of fallbacks at
// each new size and style, the dearest step of loading a font. The family's metric-compatible
// substitute, when it is installed, is asked for straight away instead: it is the one those
// fallbacks lead to, and it keeps the widths the pages were laid out for.
const QString& installedFamily(const QString& name)
{
    static QHash<QString, QString> chosen;
    if (auto found = chosen.constFind(name); found != chosen.constEnd())
        return *found;
    static const QHash<QString, QString> substitutes {
        { QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif") },
        { QStringLiteral("Arial"), QStringLiteral("Liberation Sans") },
        { QStringLiteral("Courier New"), QStringLiteral("Liberation Mono") },
    };
    QString family = name;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(name, Qt::CaseInsensitive)) {
        const QString substitute = substitutes.value(name);
        if (!substitute.isEmpty() && installed.contains(substitute, Qt::CaseInsensitive))
            family = substitute;
    }
    return *chosen.insert(name, family);
}

// The text of a button or an item as it is drawn: a single '&' marks the mnemonic and is not
// shown.
QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown.append(caption.at(i));
    }
    return shown;
}

// The box a radio item's or check box's text has beside its mark, as the course style lays it
// out for a font: the mark is sized to the text, with a narrow gap after it.
QRectF besideMark(const QRect& item, const QFont& font)
{
    const int px = font.pixelSize();
    const int mark = std::max(9, px * 13 / 16);
    const int gap = std::max(2, px / 4);
    return QRectF(item.x() + mark - 1 + gap, item.y(), item.width() - mark - gap, item.height());
}

} // namespace

QRect scaledRect(const QRect& r, qreal s)
{
    int x1 = scaled(r.x(), s);
    int y1 = scaled(r.y(), s);
    return QRect(x1, y1, scaled(r.x() + r.width(), s) - x1, scaled(r.y() + r.height(), s) - y1);
}

QFont TFont::toQFont(qreal scale) const
{
    // Each family's font is made once and copied: the copies, and the fonts the controls are
    // given at every scale, share its list of families instead of each making its own.
    static QHash<QString, QFont> families;
    auto family = families.constFind(name);
    if (family == families.constEnd())
        family = families.insert(name, QFont(installedFamily(name)));
    QFont f = *family;
    // Rounded down, so that at no scale is a text wider than its box was laid out for.
    f.setPixelSize(std::max(1, int(std::floor(height * scale + 1e-9))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// ---------------------------------------------------------------------------------------------

TControl::TControl(TForm* form, QWidget* self, const QRect& bounds)
    : form_(form)
    , widget_(self)
    , bounds_(bounds)
    , font_(form->Font)
{
}

TControl::~TControl() { form_->removeControl(this); }

void TControl::attach()
{
    refit();
    form_->addControl(this);
}

void TControl::setBounds(const QRect& r)
{
    bounds_ = r;
    refit();
    applyScale(form_->scale());
}

void TControl::setFont(const TFont& f)
{
    font_ = f;
    refit();
    applyScale(form_->scale());
}

QFont TControl::designFont(int height, int stretch) const { return TextFit::sized(font_.toQFont(1.0), height, stretch); }

void TControl::refit()
{
    fit_ = TextFit::choose(font_.height, [this](int h, int stretch) { return textFits(designFont(h, stretch), 1.0); });
}

QFont TControl::scaledFont(qreal scale) const
{
    // Rounded down, as the font's own size is, so that no text is wider than it was fitted for.
    const int px = std::max(1, int(std::floor(fit_.height * scale + 1e-9)));
    const QFont f = TextFit::sized(font_.toQFont(scale), px, fit_.stretch);
    if (scale == 1.0 || !fit_.fits)
        return f;
    return TextFit::atScale(f, fit_.stretch, [&](const QFont& candidate) { return textFits(candidate, scale); });
}

void TControl::setFontColor(TColor c)
{
    font_.color = c;
    applyFont(form_->scale());
}

void TControl::applyScale(qreal scale)
{
    applyFont(scale);
    widget_->setGeometry(scaledRect(bounds_, scale));
}

void TControl::applyFont(qreal scale)
{
    widget_->setFont(scaledFont(scale));
    // Labels and groups draw their text in the window-text colour, edits in the text colour.
    applyFontColor({ QPalette::WindowText, QPalette::Text });
}

void TControl::applyFontColor(std::initializer_list<QPalette::ColorRole> roles)
{
    // Changing a palette reaches every child widget: it is set only when it really changes.
    const QColor colour = toQColor(font_.color);
    QPalette pal = widget_->palette();
    bool same = true;
    for (QPalette::ColorRole role : roles) {
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            if (pal.color(group, role) != colour || !pal.isBrushSet(group, role)) {
                pal.setColor(group, role, colour);
                same = false;
            }
        }
    }
    if (!same)
        widget_->setPalette(pal);
}

void TControl::fillBackground(TColor c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(true);
}

void TControl::moveFocusOut()
{
    // Qt would slide the focus onto the next control; the page takes it back instead, so that
    // a second Enter presses nothing.
    QWidget* fw = widget_->window()->focusWidget();
    if (fw && (fw == widget_ || widget_->isAncestorOf(fw))) {
        form_->DefocusControl();
        if (widget_->window()->focusWidget() == fw)
            fw->clearFocus();
    }
}

void TControl::changeVisible(bool on, const std::function<void(bool)>& base)
{
    bool was = !widget_->isHidden();
    if (!on)
        moveFocusOut();
    base(on);
    if (paintsOnCanvas() && was != on)
        form_->invalidate(bounds_);
    // A control revealed on a shown page is told to a screen reader, if one listens.
    if (on && !was)
        Announcer::controlRevealed(this);
}

void TControl::SetEnabled(bool on)
{
    if (!on)
        moveFocusOut();
    widget_->setEnabled(on);
}

void TControl::SetFocus()
{
    if (!form_->Visible() || !form_->Enabled())
        return;
    if (widget_->isHidden() || widget_->testAttribute(Qt::WA_ForceDisabled))
        return;
    focusTarget()->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------

TButton::TButton(TForm* form, const QRect& bounds, const QString& caption, THandler handler)
    : TWidgetControl(form, form, bounds, caption)
    , onClick(std::move(handler))
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QPushButton::clicked, [this] {
        if (onClick)
            onClick();
    });
    attach();
}

void TButton::setCaption(const QString& caption)
{
    setText(caption);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    refit();
    applyFont(form_->scale());
}

bool TButton::textFits(const QFont& font, qreal scale) const
{
    // The style draws the caption inside the button's frame, beside its glyph if it has one.
    constexpr int frame = 2;
    constexpr int iconGap = 4;
    QRectF area = QRectF(scaledRect(bounds_, scale)).adjusted(frame, frame, -frame, -frame);
    if (!icon().isNull())
        area.setWidth(area.width() - scaled(16, scale) - iconGap);
    return TextFit::fitsArea(font, shownCaption(text()), area, Qt::AlignVCenter);
}

void TButton::setHandCursor(bool on) { setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor); }

void TButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A held key must not press the button again and again.
        if (!e->isAutoRepeat())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void TButton::applyFont(qreal scale)
{
    widget_->setFont(scaledFont(scale));
    applyFontColor({ QPalette::ButtonText });
    setIconSize(QSize(scaled(16, scale), scaled(16, scale)));
}

namespace {

// A button glyph at the sizes it is drawn at, in each mode, kept in the icon itself. Qt's own
// pixmap icon keeps them in Qt's pixmap cache, which the course leaves empty (see
// TApplication::Initialize): it would scale the picture again at every paint. The pixmaps are
// the ones Qt's icon gives: the picture smoothly scaled down to fit (never up), and the
// style's look for the other modes.
class TGlyphEngine : public QIconEngine {
public:
    explicit TGlyphEngine(const QPixmap& picture)
        : picture_(picture)
    {
    }

    QIconEngine* clone() const override { return new TGlyphEngine(picture_); }
    bool isNull() override { return picture_.isNull(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return { picture_.size() }; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize fit = picture_.size();
        if (fit.width() > size.width() || fit.height() > size.height())
            fit.scale(size, Qt::KeepAspectRatio);
        return fit;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize fit = actualSize(size, mode, state);
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->size == fit && it->mode == mode) {
                // The last one used goes first, and the oldest is the one dropped.
                std::rotate(kept_.begin(), it, it + 1);
                return kept_.front().pixmap;
            }
        }
        QPixmap pm = fit == picture_.size() ? picture_ : picture_.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        if (kept_.size() == KeptSizes)
            kept_.pop_back();
        kept_.insert(kept_.begin(), { fit, mode, pm });
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }

    void virtual_hook(int id, void* data) override
    {
        // A screen with more than one device pixel to the point asks for its size in device
        // pixels.
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg->pixmap = pixmap(arg->size, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    struct TKept {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };
    // A scale's normal, focused and disabled looks, and the last scale's.
    static constexpr size_t KeptSizes = 6;
    QPixmap picture_;
    std::vector<TKept> kept_;
};

// The glyphs of the bitmap buttons, drawn once: a cross for closing, a tick for OK. Drawing
// them spares loading the style's pictures, and they look alike on every desktop.
QIcon glyph(TBitBtnKind kind)
{
    static QIcon glyphs[2];
    QIcon& icon = glyphs[kind == bkClose ? 0 : 1];
    if (icon.isNull()) {
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind == bkClose) {
            p.setPen(QPen(QColor(160, 0, 0), 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(16, 16, 48, 48);
            p.drawLine(48, 16, 16, 48);
        } else {
            p.setPen(QPen(QColor(0, 128, 0), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygon({ QPoint(12, 34), QPoint(27, 49), QPoint(52, 17) }));
        }
        p.end();
        icon = QIcon(new TGlyphEngine(pixmap));
    }
    return icon;
}

} // namespace

TBitBtn::TBitBtn(TForm* form, const QRect& bounds, TBitBtnKind kind, const QString& caption, THandler handler)
    : TButton(form, bounds, caption.isEmpty() ? (kind == bkClose ? QStringLiteral("&Fermer") : QStringLiteral("OK")) : caption,
          std::move(handler))
    , kind_(kind)
{
    setIcon(glyph(kind));
    // The caption now has the glyph beside it.
    refit();
    applyFont(form_->scale());
    if (kind == bkClose) {
        QObject::connect(this, &QPushButton::clicked, [this] { form_->Close(); });
    }
}

// ---------------------------------------------------------------------------------------------

TLabel::TLabel(TForm* form, const QRect& bounds, const QString& caption)
    : TWidgetControl(form, form, bounds, caption)
    , autoSize_(bounds.size().isEmpty())
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    attach();
}

void TLabel::setCaption(const QString& caption)
{
    setText(caption);
    refit();
    if (autoSize_)
        applyScale(form_->scale());
    else
        applyFont(form_->scale());
}

bool TLabel::textFits(const QFont& font, qreal scale) const
{
    // An auto-sized label is as large as its text.
    if (autoSize_)
        return true;
    return TextFit::fitsArea(font, text(), QRectF(QPointF(0, 0), QSizeF(scaledRect(bounds_, scale).size())), alignment());
}

void TLabel::setAlignment(Qt::Alignment a)
{
    QLabel::setAlignment(a);
    refit();
    applyFont(form_->scale());
}

void TLabel::setColor(TColor c) { fillBackground(c); }

void TLabel::setTransparent() { setAutoFillBackground(false); }

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    refit();
    applyScale(form_->scale());
}

void TLabel::applyScale(qreal scale)
{
    applyFont(scale);
    if (!autoSize_) {
        widget_->setGeometry(scaledRect(bounds_, scale));
        return;
    }
    // An auto-sized label is as large as its text at the current scale.
    QFontMetrics fm(QLabel::font());
    QSize real = fm.size(0, text().isEmpty() ? QStringLiteral(" ") : text());
    // Wide enough for the ink too, which can reach a pixel past the rounded advance.
    for (const QString& l : text().split(QLatin1Char('\n')))
        real.setWidth(std::max(real.width(), int(std::ceil(TextFit::lineBox(QLabel::font(), l).right()))));
    widget_->setGeometry(scaled(bounds_.x(), scale), scaled(bounds_.y(), scale), real.width(), real.height());
    bounds_.setSize(QSize(int(std::ceil(real.width() / scale)), int(std::ceil(real.height() / scale))));
}

void TLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }

// ---------------------------------------------------------------------------------------------

TMemo::TMemo(TForm* form, const QRect& bounds, const QStringList& lines)
    : TWidgetControl(form, form, bounds)
    , lines_(lines)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    // The toolkit's memos leave a narrow margin: the layouts' line widths count on it.
    document()->setDocumentMargin(2);
    QObject::connect(this, &QPlainTextEdit::textChanged, [this] { syncFromDocument(); });
    // Where the pupil puts the cursor wins over where a written line would have put it.
    QObject::connect(this, &QPlainTextEdit::cursorPositionChanged, [this] { pendingCursorLine_ = -1; });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, [this] { keepTop(); });
    refit();
    render(-1);
    attach();
}

QString TMemo::shownLine(int i) const
{
    QString shown = line(i);
    if (i < 0 || size_t(i) >= breaks_.size())
        return shown;
    const QList<int>& at = breaks_.at(size_t(i));
    for (qsizetype k = at.size() - 1; k >= 0; --k)
        shown.insert(at.at(k), QChar::LineSeparator);
    return shown;
}

qreal TMemo::rowWidth(qreal scale) const
{
    // The text box lays its rows out across its viewport, inside the document's margin.
    return scaledRect(bounds_, scale).width() - 2 * frameWidth() - 2 * document()->documentMargin();
}

qreal TMemo::rowsHeight(qreal scale) const
{
    qreal height = scaledRect(bounds_, scale).height() - 2 * frameWidth() - document()->documentMargin();
    // A control over the memo's left part leaves no room beside it: the text ends above it.
    const QRect memo = scaledRect(bounds_, scale);
    const qreal left = memo.left() + frameWidth() + document()->documentMargin();
    const qreal third = left + rowWidth(scale) / 3;
    for (const QRect& obstacle : obstacles_) {
        const QRect o = scaledRect(obstacle, scale);
        if (o.left() <= third)
            height = std::min<qreal>(height, o.top() - memo.top() - frameWidth() - document()->documentMargin());
    }
    return height;
}

void TMemo::refit()
{
    // Rows are broken a little short of the memo's width at the design size, so that at every
    // scale, where the font's size is rounded down, they still fit.
    constexpr qreal spare = 1.0;
    const qreal margin = document()->documentMargin();
    const qreal full = rowWidth(1.0) - spare;
    // Controls laid over the memo (a button over its corner) take their part of the rows they
    // cross: a row stops short of them.
    const QPoint viewportOrigin = bounds_.topLeft() + QPoint(frameWidth(), frameWidth());
    std::vector<QRect> over;
    for (const QRect& o : obstacles_)
        over.push_back(o.translated(-viewportOrigin));
    const qreal height = rowsHeight(1.0);
    auto widthAt = [&](qreal rowHeight) {
        return [&, rowHeight](qreal top) {
            qreal w = full;
            for (const QRect& o : over) {
                const qreal left = o.left() - margin - spare;
                if (o.top() < margin + top + rowHeight && o.bottom() + 1 > margin + top && left > full / 3)
                    w = std::min(w, left);
            }
            return w;
        };
    };
    // Where each line breaks in a font, as last worked out: a memo is fitted again at every
    // line written, and most lines and fonts are the same as the last time.
    const auto breaksIn = [&](const QFont& f, const QString& l, qreal& top) -> QList<int> {
        const auto width = widthAt(TextFit::rowHeight(f));
        if (!over.empty())
            return TextFit::flow(f, l, width, top);
        const QString key = f.key() + QChar(0) + l;
        auto found = rowBreaks_.constFind(key);
        if (found == rowBreaks_.constEnd()) {
            if (rowBreaks_.size() >= 256)
                rowBreaks_.clear();
            qreal unused = 0;
            found = rowBreaks_.insert(key, TextFit::flow(f, l, width, unused));
        }
        top += (found->size() + 1) * TextFit::rowHeight(f);
        return *found;
    };
    // The rows with something to see: from the top of the first to the bottom of the last.
    // Blank lines may run past the box, there is nothing in them to see. They fit from the
    // memo's top if they can; a memo too low for that, which leaves blank lines above what it
    // writes, scrolls to it, as it was laid out to.
    const auto textRows = [&](const QFont& f) {
        qreal top = 0;
        qreal first = -1;
        qreal last = 0;
        for (const QString& l : lines_) {
            const qreal before = top;
            breaksIn(f, l, top);
            if (!l.trimmed().isEmpty()) {
                if (first < 0)
                    first = before;
                last = top;
            }
        }
        return std::pair { std::max<qreal>(first, 0), last };
    };
    fit_ = TextFit::choose(font_.height, [&](int h, int stretch) { return textRows(designFont(h, stretch)).second <= height; });
    if (!fit_.fits) {
        fit_ = TextFit::choose(font_.height, [&](int h, int stretch) {
            const auto [first, last] = textRows(designFont(h, stretch));
            return last - first <= height;
        });
    }
    // The lines were laid out a row each where they could be: one that the installed font
    // makes a few percent too long for that would leave a word or two on a row of its own. The
    // memo is condensed a little more where that saves such rows.
    if (fit_.fits) {
        const auto rowsAt = [&](int stretch) { return textRows(designFont(fit_.height, stretch)).second; };
        const int narrowest = std::max(TextFit::NarrowestStretch, fit_.stretch - TextFit::ShortRowStretch);
        const qreal fewest = rowsAt(narrowest);
        if (fewest < rowsAt(fit_.stretch)) {
            int good = narrowest;
            int bad = fit_.stretch;
            while (bad - good > 1) {
                const int mid = (good + bad) / 2;
                (rowsAt(mid) <= fewest ? good : bad) = mid;
            }
            fit_.stretch = good;
        }
    }
    const QFont f = designFont(fit_.height, fit_.stretch);
    showsFromTop_ = textRows(f).second <= height;
    qreal top = 0;
    breaks_.clear();
    for (const QString& l : lines_)
        breaks_.push_back(breaksIn(f, l, top));
}

void TMemo::layoutComplete()
{
    // The windowed controls the page lays over the memo, shown or not: any may be shown while
    // the memo's text is.
    obstacles_.clear();
    const QObjectList& order = form_->children();
    const qsizetype mine = order.indexOf(this);
    for (TControl* c : form_->controls()) {
        if (c == this || c->paintsOnCanvas() || order.indexOf(c->widget()) < mine)
            continue;
        if (c->bounds().intersects(bounds_))
            obstacles_.push_back(c->bounds());
    }
    if (obstacles_.empty())
        return;
    refit();
    applyFont(form_->scale());
    render(-1);
}

bool TMemo::keepsRows(const QFont& font, qreal scale, int from, int to) const
{
    const qreal width = rowWidth(scale);
    for (int i = from; i < to; ++i) {
        if (TextFit::rows(font, shownLine(i), width) != int(breaks_.at(size_t(i)).size()) + 1)
            return false;
    }
    return true;
}

QString TMemo::line(int i) const
{
    if (i < 0 || i >= lineCount())
        return QString();
    return lines_.at(i);
}

void TMemo::setLine(int i, const QString& text)
{
    // Writing past the line after the last is ignored, as the pages expect of a memo; only a
    // wrong index in the page's code gets there, and a debug build says so.
    Q_ASSERT_X(i >= 0 && i <= lineCount(), "TMemo::setLine", "line index beyond the memo's lines");
    if (i < 0 || i > lineCount())
        return;
    QString clean = text;
    for (QChar separator : { QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator) })
        clean.replace(separator, QLatin1Char(' '));
    const bool appended = i == lineCount();
    if (appended)
        lines_.append(clean);
    else
        lines_[i] = clean;
    // A line written on a shown page is news to a pupil who listens (an answer's feedback),
    // told before the focus moves on.
    if (!clean.trimmed().isEmpty())
        Announcer::lineWritten(this, clean);
    // The whole text is fitted again: a longer line may need the memo condensed, a shorter one
    // lets it widen again.
    const TTextFit before = fit_;
    refit();
    // Clearing a line shows the memo from its top; a written text is brought into view.
    const int lineToShow = clean.isEmpty() ? -1 : i;
    if (fit_ != before || !keepsRows(widget_->font(), form_->scale(), i, i + 1)) {
        applyFont(form_->scale());
        render(lineToShow);
        return;
    }
    if (!QWidget::isVisible() || stale_ || document()->blockCount() != lineCount() - (appended ? 1 : 0)) {
        render(lineToShow);
        return;
    }
    // A shown memo changes only the written line: laying the whole text out again is what
    // costs most when a handler writes a line.
    nameFromLines();
    rendering_ = true;
    QTextCursor cursor(document());
    if (appended) {
        cursor.movePosition(QTextCursor::End);
    } else {
        cursor = QTextCursor(document()->findBlockByNumber(i));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    // One change for the layout to follow; and this cursor, dropped right after, does not
    // work out where it stands on screen, which costs as much as laying the line out.
    cursor.beginEditBlock();
    if (appended)
        cursor.insertBlock();
    cursor.insertText(shownLine(i));
    cursor.endEditBlock();
    keepShapes(cursor.block());
    rendering_ = false;
    showLine(lineToShow);
}

void TMemo::setLines(const QStringList& lines)
{
    editedByPupil_ = false;
    lines_.clear();
    for (QString l : lines) {
        for (QChar separator : { QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator) })
            l.replace(separator, QLatin1Char(' '));
        lines_.append(l);
    }
    const TTextFit before = fit_;
    refit();
    if (fit_ != before)
        applyFont(form_->scale());
    render(-1);
}

void TMemo::setReadOnly(bool on) { QPlainTextEdit::setReadOnly(on); }

void TMemo::setBorder(bool on)
{
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    refit();
    applyScale(form_->scale());
}

void TMemo::setColor(TColor background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(background));
    setPalette(pal);
}

void TMemo::applyFont(qreal scale)
{
    // At another scale than the design size, the rows broken there are kept, and stay within
    // the box: the font is condensed a little more, or made a pixel smaller, where rounding
    // would make a row wrap or the rows run past the bottom.
    const int px = std::max(1, int(std::floor(fit_.height * scale + 1e-9)));
    const QFont f = TextFit::sized(font_.toQFont(scale), px, fit_.stretch);
    widget_->setFont(scale == 1.0 || !fit_.fits ? f : TextFit::atScale(f, fit_.stretch, [&](const QFont& g) { return keepsRows(g, scale, 0, lineCount()) && rowsFit(g, scale); }));
    applyFontColor({ QPalette::Text });
}

bool TMemo::rowsFit(const QFont& font, qreal scale) const
{
    // The rows with something to see, from the top or, for a memo that scrolls to what it
    // writes, from the first of them.
    int rows = 0;
    int first = -1;
    int last = 0;
    for (int i = 0; i < lineCount(); ++i) {
        if (!lines_.at(i).trimmed().isEmpty() && first < 0)
            first = rows;
        rows += int(breaks_.at(size_t(i)).size()) + 1;
        if (!lines_.at(i).trimmed().isEmpty())
            last = rows;
    }
    const int shown = showsFromTop_ ? last : last - std::max(first, 0);
    return shown * TextFit::rowHeight(font) <= rowsHeight(scale);
}

void TMemo::nameFromLines()
{
    // A screen reader names the memo by what it says, unless the page gave it a name.
    if (accessibleName().isEmpty() || accessibleName() == autoName_) {
        autoName_ = lines_.join(QLatin1Char(' ')).simplified().left(200);
        if (autoName_.isEmpty())
            autoName_ = QStringLiteral("Zone de texte");
        setAccessibleName(autoName_);
    }
}

void TMemo::showLine(int lineToShow)
{
    // As after the whole text is set again: the memo from its top, the cursor at the start, and
    // a written line scrolled into view from there.
    const QTextBlock block = lineToShow >= 0 ? document()->findBlockByNumber(lineToShow) : QTextBlock();
    verticalScrollBar()->setValue(0);
    // The cursor goes at the written line, or else at the start. Without the focus it is not
    // drawn, and a line in view from the top scrolls nothing: the cursor is then placed later.
    pendingCursorLine_ = block.isValid() ? block.blockNumber() : 0;
    const bool inView = !block.isValid()
        || blockBoundingGeometry(block).translated(contentOffset()).bottom() <= viewport()->height();
    if (!hasFocus() && inView)
        return;
    placeCursor();
    // A memo whose text all stands in its box shows it from its top: a line past the rows with
    // something to see is blank.
    if (block.isValid() && !(showsFromTop_ && isReadOnly()))
        ensureCursorVisible();
}

void TMemo::placeCursor()
{
    if (pendingCursorLine_ < 0)
        return;
    const QTextBlock block = document()->findBlockByNumber(pendingCursorLine_);
    pendingCursorLine_ = -1;
    // A line gone since (the memo's lines were set again) leaves the cursor at the start.
    setTextCursor(block.isValid() ? QTextCursor(block) : QTextCursor(document()));
}

int TMemo::cursorLine() const { return pendingCursorLine_ >= 0 ? pendingCursorLine_ : textCursor().blockNumber(); }

void TMemo::keepTop()
{
    // A lesson whose text all stands in the box has nothing to scroll to: only blank lines lie
    // below it, and a click on one, the arrow keys or the wheel would take its first lines out
    // of sight.
    if (showsFromTop_ && isReadOnly() && verticalScrollBar()->value() != 0)
        verticalScrollBar()->setValue(0);
}

bool TMemo::viewportEvent(QEvent* e)
{
    // Clicks, drags and the wheel reach the memo through its viewport.
    const bool handled = QPlainTextEdit::viewportEvent(e);
    keepTop();
    return handled;
}

void TMemo::keyPressEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyPressEvent(e);
    keepTop();
}

void TMemo::focusInEvent(QFocusEvent* e)
{
    // Before the focus is told about: a screen reader reads from where the cursor stands.
    placeCursor();
    QPlainTextEdit::focusInEvent(e);
}

void TMemo::render(int lineToShow)
{
    nameFromLines();
    if (!QWidget::isVisible()) {
        if (!stale_ || lineToShow >= 0)
            lineToShow_ = lineToShow;
        stale_ = true;
        return;
    }
    layOut(lineToShow);
}

void TMemo::layOut(int lineToShow)
{
    stale_ = false;
    rendering_ = true;
    QStringList shown;
    for (int i = 0; i < lineCount(); ++i)
        shown.append(shownLine(i));
    setPlainText(shown.join(QLatin1Char('\n')));
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        keepShapes(b);
    rendering_ = false;
    showLine(lineToShow);
}

void TMemo::layOutNow()
{
    if (!stale_)
        return;
    // The size the memo was given while hidden reaches its viewport first, as at a show.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(size(), QSize());
        QCoreApplication::sendEvent(this, &resize);
        setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    layOut(lineToShow_);
}

void TMemo::releaseCaches()
{
    if (stale_)
        return;
    // The line the cursor is on is the one brought into view when the text is laid out again.
    const int line = cursorLine();
    rendering_ = true;
    setPlainText(QString());
    rendering_ = false;
    stale_ = true;
    pendingCursorLine_ = -1;
    lineToShow_ = line > 0 ? line : -1;
}

void TMemo::showEvent(QShowEvent* e)
{
    if (stale_)
        render(lineToShow_);
    QPlainTextEdit::showEvent(e);
}

void TMemo::syncFromDocument()
{
    if (rendering_)
        return;
    // The pupil typed in the memo: its lines are its paragraphs, without the row breaks the
    // memo put in them. What the pupil types may run past the box, which then scrolls as any
    // text box does.
    editedByPupil_ = true;
    lines_.clear();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines_.append(b.text().remove(QChar::LineSeparator));
    refit();
}

// ---------------------------------------------------------------------------------------------

namespace {

// A radio item answers a press anywhere on its row, not only on its mark and its text.
class TRadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

int keyCodeOf(const QKeyEvent* e)
{
    int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return KeyReturn;
    if (k == Qt::Key_Escape)
        return KeyEscape;
    if (k == Qt::Key_Backspace)
        return 8;
    if (k == Qt::Key_Tab)
        return 9;
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space)
        return k;
    // Other keys get codes that no handler tests for.
    return 0x10000 | (k & 0xFFFF);
}

} // namespace

TEdit::TEdit(TForm* form, const QRect& bounds, TKeyHandler handler)
    : TWidgetControl(form, form, bounds)
    , onKeyDown(std::move(handler))
{
    // A disabled answer box still shows the pupil's answer clearly.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
    setPalette(pal);
    // Pages name their answer boxes after their question; this is what is read until then.
    setAccessibleName(QStringLiteral("Zone de réponse"));
    // An answer is a few words. Without a bound, a long paste stays in the box, and in its undo
    // history one step per character, for as long as the course runs.
    setMaxLength(MaxAnswerLength);
    attach();
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    int key = keyCodeOf(e);
    // A held Enter is one answer: its repeats would answer the next box, which the handler has
    // just given the focus, empty.
    if (key == KeyReturn && e->isAutoRepeat()) {
        e->accept();
        return;
    }
    if (onKeyDown)
        onKeyDown(key);
    if (key == KeyReturn) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::typeKey(int key)
{
    if (!QLineEdit::isEnabled())
        return;
    Qt::Key qtKey = key == KeyReturn ? Qt::Key_Return : Qt::Key(key);
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, key == KeyReturn ? QStringLiteral("\r") : QString(QChar(key)));
    QApplication::sendEvent(this, &press);
}

// ---------------------------------------------------------------------------------------------

TRadioGroup::TRadioGroup(TForm* form, const QRect& bounds, const QString& caption, const QStringList& items,
    int columns, THandler handler)
    : TWidgetControl(form, form, bounds, caption)
    , onClick(std::move(handler))
    , columns_(std::max(1, columns))
{
    setFlat(false);
    // A group is a window of its own over the page: it hides the drawing under it with the
    // page's colour (or its own), so the page need not paint beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < int(items.size()); ++i) {
        // Auto-exclusive items are radio buttons to assistive technology as well; the group
        // still keeps its choice itself, so that -1 can show nothing chosen.
        auto* b = new TRadioItem(items.at(i), this);
        b->setAutoExclusive(true);
        b->installEventFilter(this);
        QObject::connect(b, &QAbstractButton::clicked, [this, i] { choose(i); });
        buttons_.push_back(b);
    }
    setItemIndex(-1);
    attach();
}

QString TRadioGroup::item(int i) const
{
    if (i < 0 || i >= count())
        return QString();
    return buttons_.at(size_t(i))->text();
}

void TRadioGroup::setItemIndex(int i)
{
    itemIndex_ = (i >= 0 && i < count()) ? i : -1;
    // An auto-exclusive item refuses to be unchecked: exclusiveness is lifted while the marks
    // are set.
    for (QRadioButton* b : buttons_)
        b->setAutoExclusive(false);
    for (int j = 0; j < count(); ++j) {
        QRadioButton* b = buttons_.at(size_t(j));
        b->setChecked(j == itemIndex_);
    }
    // Tab enters the group on its chosen item (the first when none is).
    setTabStop(std::max(itemIndex_, 0));
    for (QRadioButton* b : buttons_)
        b->setAutoExclusive(true);
}

void TRadioGroup::choose(int i)
{
    if (i < 0 || i >= count() || !QGroupBox::isEnabled())
        return;
    if (i == itemIndex_) {
        setItemIndex(i);
        return;
    }
    setItemIndex(i);
    if (onClick)
        onClick();
}

void TRadioGroup::setColor(TColor c) { fillBackground(c); }

void TRadioGroup::paintEvent(QPaintEvent* e)
{
    {
        // An opaque widget gets no background from Qt, its own colour included.
        QPainter p(this);
        p.fillRect(e->rect(), autoFillBackground() ? palette().brush(QPalette::Window) : QBrush(toQColor(form_->Color())));
    }
    QGroupBox::paintEvent(e);
}

QWidget* TRadioGroup::focusTarget()
{
    if (buttons_.empty())
        return this;
    return buttons_.at(size_t(std::max(itemIndex_, 0)));
}

int TRadioGroup::indexOf(const QObject* item) const
{
    for (int j = 0; j < count(); ++j) {
        if (buttons_.at(size_t(j)) == item)
            return j;
    }
    return -1;
}

void TRadioGroup::setTabStop(int i)
{
    for (int j = 0; j < count(); ++j)
        buttons_.at(size_t(j))->setFocusPolicy(j == i ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* e)
{
    const int cur = indexOf(watched);
    if (cur < 0)
        return QGroupBox::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        int step = 0;
        if (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Left)
            step = -1;
        else if (ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Right)
            step = 1;
        if (step != 0) {
            // Choosing has consequences on every page (the answer is written and the group
            // locked): the arrows only move the focus, and Space or Enter chooses. The focused
            // item is the group's tab stop while the focus stays in the group, so that
            // Shift+Tab leaves it instead of landing on its first item.
            const int n = count();
            const int next = ((cur + step) % n + n) % n;
            setTabStop(next);
            buttons_.at(size_t(next))->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (!ke->isAutoRepeat())
                choose(cur);
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        // Once the focus has left the group, Tab enters it again on its chosen item (the first
        // when none is).
        QWidget* now = QApplication::focusWidget();
        if (!now || !isAncestorOf(now))
            setTabStop(std::max(itemIndex_, 0));
    }
    return QGroupBox::eventFilter(watched, e);
}

void TRadioGroup::applyFont(qreal scale)
{
    widget_->setFont(scaledFont(scale));
    applyFontColor({ QPalette::WindowText });
    // Each item has its own fit: a long item is condensed without condensing its neighbours.
    const int px = std::max(1, int(std::floor(font_.height * scale + 1e-9)));
    for (int i = 0; i < count(); ++i) {
        const TTextFit& fit = itemFits_.at(size_t(i));
        const int itemPx = std::max(1, int(std::floor(fit.height * scale + 1e-9)));
        const QFont f = TextFit::sized(font_.toQFont(scale), itemPx, fit.stretch);
        QFont shown = f;
        if (scale != 1.0 && fit.fits) {
            shown = TextFit::atScale(f, fit.stretch, [&](const QFont& g) {
                return TextFit::fitsArea(g, shownCaption(item(i)), itemTextArea(i, g, scale), Qt::AlignVCenter);
            });
        }
        // The item's font is its own only where it differs from the group's.
        if (shown.stretch() == QFont::AnyStretch && shown.pixelSize() == px)
            buttons_.at(size_t(i))->setFont(QFont());
        else
            buttons_.at(size_t(i))->setFont(shown);
    }
}

void TRadioGroup::refit()
{
    TControl::refit();
    itemFits_.clear();
    for (int i = 0; i < count(); ++i) {
        itemFits_.push_back(TextFit::choose(font_.height, [&](int h, int stretch) {
            const QFont f = designFont(h, stretch);
            return TextFit::fitsArea(f, shownCaption(item(i)), itemTextArea(i, f, 1.0), Qt::AlignVCenter);
        }));
    }
}

void TRadioGroup::applyScale(qreal scale)
{
    TControl::applyScale(scale);
    layoutItems(scale);
}

QRect TRadioGroup::itemRect(int i, qreal scale) const
{
    // Items fill the columns one after the other, top to bottom, as the layouts were drawn.
    const int n = count();
    const int perColumn = (n + columns_ - 1) / columns_;
    const int textHeight = QFontMetrics(font_.toQFont(1.0)).height();
    const int buttonWidth = (bounds_.width() - 10) / columns_;
    const int free = bounds_.height() - textHeight - 5;
    const int buttonHeight = std::max(1, free / perColumn);
    const int top = textHeight + 1 + (free % perColumn) / 2;
    return scaledRect(QRect((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + top, buttonWidth, buttonHeight), scale);
}

QRectF TRadioGroup::itemTextArea(int i, const QFont& font, qreal scale) const
{
    const QRect r = itemRect(i, scale);
    return besideMark(QRect(QPoint(0, 0), r.size()), font);
}

void TRadioGroup::layoutItems(qreal scale)
{
    for (int i = 0; i < count(); ++i)
        buttons_.at(size_t(i))->setGeometry(itemRect(i, scale));
}

// ---------------------------------------------------------------------------------------------

TCheckBox::TCheckBox(TForm* form, const QRect& bounds, const QString& caption, THandler handler)
    : TWidgetControl(form, form, bounds, caption)
    , onClick(std::move(handler))
{
    QObject::connect(this, &QAbstractButton::clicked, [this] {
        if (onClick && !programmatic_)
            onClick();
    });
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

// ---------------------------------------------------------------------------------------------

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
        item(i)->setSizeHint(QSize(std::max(1, scaled(bounds_.width(), scale)), std::max(1, scaled(itemHeight_, scale))));
}

// ---------------------------------------------------------------------------------------------

TImage::TImage(TForm* form, const QRect& bounds, const QString& svgResource)
    : TWidgetControl(form, form, bounds)
    , resource_(svgResource)
{
    setAttribute(Qt::WA_NoSystemBackground);
    attach();
    // The first page is built and shown before anything reaches the screen, and most of that
    // time goes to its fonts: its pictures, a large part of the rest, are drawn meanwhile, at
    // the page's size and at the screen's, on helper threads.
    if (Application && Application->buildingFirstPage()) {
        const auto drawAhead = [this](QSize size) {
            if (!size.isEmpty())
                drawingAhead_.push_back({ size, std::async(std::launch::async, [resource = resource_, size] { return render(resource, size); }) });
        };
        const QSize onPage = bounds_.size();
        const QSize onScreen = scaledRect(bounds_, form->scale()).size();
        drawAhead(onPage);
        if (onScreen != onPage)
            drawAhead(onScreen);
    }
}

QImage TImage::render(const QString& resource, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    // A picture that does not load shows nothing; only a wrong name in the code leads here.
    Q_ASSERT_X(renderer.isValid(), "TImage", qPrintable(resource));
    if (renderer.isValid()) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
    }
    return picture;
}

QImage TImage::drawn(QSize size)
{
    for (auto ahead = drawingAhead_.begin(); ahead != drawingAhead_.end(); ++ahead) {
        if (ahead->size == size) {
            QImage picture = ahead->image.get();
            drawingAhead_.erase(ahead);
            return picture;
        }
    }
    return render(resource_, size);
}

void TImage::keepPageSizePicture()
{
    if (rendered_.size() != bounds_.size())
        rendered_ = drawn(bounds_.size());
}

void TImage::keepScreenPicture(QSize size)
{
    // At the page's own size the screen shows the picture as the page drew it.
    if (onScreen_.size() != size)
        onScreen_ = size == rendered_.size() ? rendered_ : drawn(size);
}

void TImage::paintOnCanvas()
{
    keepPageSizePicture();
    const TCanvas& canvas = form_->Canvas;
    QRect area = canvas.clip() & bounds_;
    if (area.isEmpty())
        return;
    if (area == (bounds_ & QRect(0, 0, TCanvas::Width, TCanvas::Height))) {
        under_ = canvas.image().copy(bounds_);
        sharp_ = true;
    } else if (sharp_) {
        // Only part of the box is painted again: the rest of the drawing under it is unchanged.
        QPainter p(&under_);
        p.drawImage(area.topLeft() - bounds_.topLeft(), canvas.image(), area);
    }
    compositing_ = true;
    form_->Canvas.drawImage(bounds_, rendered_);
    compositing_ = false;
}

void TImage::canvasChanged(const QRect& area)
{
    if (!compositing_ && area.intersects(bounds_) && sharp_) {
        // The screen shows the drawing there from now on, even where it is drawn unchanged.
        sharp_ = false;
        form_->update(geometry());
    }
}

void TImage::paintOnScreen(QPainter& painter, qreal scale)
{
    if (!showsSharp())
        return;
    QRect target = scaledRect(bounds_, scale);
    keepScreenPicture(target.size());
    painter.drawImage(target, under_);
    painter.drawImage(target.topLeft(), onScreen_);
}

void TImage::prepareReveal(qreal scale)
{
    // The picture at the page's size and at the screen's: drawing a picture is most of what
    // its reveal costs.
    keepPageSizePicture();
    keepScreenPicture(scaledRect(bounds_, scale).size());
}

void TImage::releaseCaches()
{
    // A drawing still under way is waited for and dropped with the rest.
    drawingAhead_.clear();
    rendered_ = QImage();
    under_ = QImage();
    onScreen_ = QImage();
    sharp_ = false;
}

void TImage::mousePressEvent(QMouseEvent* e) { e->accept(); }

TPaintBox::TPaintBox(TForm* form, const QRect& bounds, THandler handler)
    : TWidgetControl(form, form, bounds)
    , onPaint(std::move(handler))
{
    setAttribute(Qt::WA_NoSystemBackground);
    attach();
}

void TPaintBox::paintOnCanvas()
{
    if (onPaint)
        onPaint();
}

void TPaintBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

// ---------------------------------------------------------------------------------------------

TTimer::TTimer(QObject* owner, int interval, THandler handler)
    : QObject(owner)
    , onTimer(std::move(handler))
{
    timer_.setInterval(interval);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
}

void TTimer::SetEnabled(bool on)
{
    if (on == timer_.isActive())
        return;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void TTimer::setInterval(int ms) { timer_.setInterval(ms); }

void TTimer::fire()
{
    if (timer_.isActive() && onTimer)
        onTimer();
}
