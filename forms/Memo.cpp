#include "Memo.h"
#include "Announcer.h"
#include "Form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Qt drops a line's shaped glyphs once it is laid out and shapes the text again at every paint,
// which costs as much as drawing it on a large screen; a memo repaints its lines each time one
// is written or revealed. They are kept until the text changes: a few kilobytes for a page's
// memos, and only while the page is shown.
void keepShapes(const QTextBlock& block)
{
    if (QTextLayout* layout = block.layout())
        layout->setCacheEnabled(true);
}


} // namespace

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
    // memo is condensed a little more where that saves such rows. Where no line takes more
    // than one row there is none to save, and no narrower font need be laid out to see it.
    const auto wraps = [&] {
        const QFont chosen = designFont(fit_.height, fit_.stretch);
        qreal top = 0;
        bool any = false;
        for (const QString& l : lines_)
            any = !breaksIn(chosen, l, top).isEmpty() || any;
        return any;
    };
    if (fit_.fits && wraps()) {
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
