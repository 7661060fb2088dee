#include "AccessibleText.h"
#include "Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What both text boxes share: the role, the interfaces they answer with, and their states.
class TAccessibleTextBox : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    TAccessibleTextBox(QWidget* box, bool multiLine)
        : QAccessibleWidget(box, QAccessible::EditableText)
        , multiLine_(multiLine)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = multiLine_;
        if (isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return wholeText();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!isReadOnly())
            replaceText(text);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = wholeText();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
        const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
        return all.mid(start, end - start);
    }

protected:
    virtual bool isReadOnly() const = 0;
    // The text as assistive technology reads it, offsets included, and its replacement.
    virtual QString wholeText() const = 0;
    virtual void replaceText(const QString& text) = 0;

private:
    bool multiLine_;
};

// A memo as assistive technology reads it. Qt's own interface for plain text edits takes each
// block's place from its layout, which the plain text layout leaves at the block's own origin:
// every character then reported the place of the first row. Offsets are those of the document,
// and the text is the document's plain text, the line separators at the memo's row breaks read
// as line feeds.
class TAccessibleMemo : public TAccessibleTextBox {
public:
    explicit TAccessibleMemo(TMemo* memo)
        : TAccessibleTextBox(memo, true)
    {
    }

    // -- Text -----------------------------------------------------------------------------

    int characterCount() const override { return edit()->document()->characterCount() - 1; }

    int cursorPosition() const override { return edit()->textCursor().position(); }

    void setCursorPosition(int position) override
    {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(position));
        edit()->setTextCursor(cursor);
    }

    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        edit()->setTextCursor(range(startOffset, endOffset));
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QTextBlock block = edit()->document()->findBlock(offset);
        if (!block.isValid() || !block.layout())
            return QRect();
        // The block's box first: working it out lays the block out if it was not yet.
        const QRectF box = edit()->blockArea(block);
        const int inBlock = offset - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        if (!line.isValid())
            return QRect();
        return cell(box, line, inBlock).translated(edit()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        QWidget* viewport = edit()->viewport();
        const QPoint p = viewport->mapFromGlobal(point);
        if (!viewport->rect().contains(p))
            return -1;
        for (QTextBlock block = edit()->document()->begin(); block.isValid(); block = block.next()) {
            const QRectF box = edit()->blockArea(block);
            if (box.top() > p.y() + 1 || !block.layout())
                return -1;
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QRect row = cell(box, line, line.textStart());
                if (p.y() < row.top() || p.y() > row.bottom())
                    continue;
                // The row's characters run to the break that ends it, or to the end of the
                // paragraph on its last row.
                const bool lastRow = i == layout->lineCount() - 1;
                const int last = lastRow ? block.length() - 1 : line.textStart() + std::max(0, line.textLength() - 1);
                return block.position() + characterAt(box, line, std::max(line.textStart(), last), p.x());
            }
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const int start = clamped(startIndex);
        const int end = std::max(start, clamped(endIndex) - 1);
        const QRect first = characterRect(start);
        const QRect last = characterRect(end);
        if (first.isNull() || last.isNull())
            return;
        const QRect view(edit()->viewport()->mapToGlobal(QPoint(0, 0)), edit()->viewport()->size());
        if (first.top() >= view.top() && last.bottom() <= view.bottom())
            return;
        // The edit scrolls by rows: the substring's first row goes to the top.
        const QTextBlock block = edit()->document()->findBlock(start);
        const QTextLine line = block.layout()->lineForTextPosition(start - block.position());
        edit()->verticalScrollBar()->setValue(block.firstLineNumber() + line.lineNumber());
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The memo's text has one look throughout: a single run without attributes.
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // -- Editing (memos the pupil may write in) -------------------------------------------

    void deleteText(int startOffset, int endOffset) override
    {
        if (!edit()->isReadOnly())
            range(startOffset, endOffset).removeSelectedText();
    }

    void insertText(int offset, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(offset));
        cursor.insertText(text);
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        QTextCursor cursor = range(startOffset, endOffset);
        cursor.removeSelectedText();
        cursor.insertText(text);
    }

private:
    // A character's cell on the viewport, in whole pixels, from its leading edge to its
    // trailing one on its row. Every cell is rounded the same way, so that the cells of a row
    // tile it and a point lies in one of them only. A row's break and the end of a paragraph
    // have no width of their own: they take a caret's.
    static QRect cell(const QRectF& box, const QTextLine& line, int inBlock)
    {
        const qreal lead = line.cursorToX(inBlock, QTextLine::Leading);
        const qreal trail = line.cursorToX(inBlock, QTextLine::Trailing);
        const int left = int(std::lround(box.left() + std::min(lead, trail)));
        const int right = int(std::lround(box.left() + std::max(lead, trail)));
        const int top = int(std::lround(box.top() + line.y()));
        const int bottom = int(std::lround(box.top() + line.y() + line.height()));
        return QRect(left, top, std::max(1, right - left), bottom - top);
    }

    // The character of the row, up to `last`, whose cell holds x, or the nearest one. Qt's own
    // lookup gives a space that ends a wrapped row to the break after it.
    static int characterAt(const QRectF& box, const QTextLine& line, int last, int x)
    {
        int nearest = line.textStart();
        int distance = std::numeric_limits<int>::max();
        for (int c = line.textStart(); c <= last; ++c) {
            const QRect r = cell(box, line, c);
            if (x >= r.left() && x <= r.right())
                return c;
            const int gap = x < r.left() ? r.left() - x : x - r.right();
            if (gap < distance) {
                distance = gap;
                nearest = c;
            }
        }
        return nearest;
    }

    TMemo* edit() const { return static_cast<TMemo*>(widget()); }
    bool isReadOnly() const override { return edit()->isReadOnly(); }
    QString wholeText() const override { return plainText(); }
    void replaceText(const QString& text) override { edit()->setPlainText(text); }
    QString plainText() const { return edit()->document()->toPlainText(); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    QTextCursor range(int startOffset, int endOffset) const
    {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(startOffset), QTextCursor::MoveAnchor);
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        return cursor;
    }
};

// An answer box as assistive technology reads it. Qt's own interface for line edits places
// the characters from the box's top left corner, leaving out its frame, its margins and the
// centring of the text: a few pixels to the left of the glyphs, on the box's top edge. Here
// they are placed where the box draws its caret, which follows the box's scrolling.
class TAccessibleEdit : public TAccessibleTextBox {
public:
    explicit TAccessibleEdit(QLineEdit* edit)
        : TAccessibleTextBox(edit, false)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = TAccessibleTextBox::state();
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        return s;
    }

    // -- Text -----------------------------------------------------------------------------

    int characterCount() const override { return int(edit()->displayText().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int start = clamped(startOffset);
        edit()->setSelection(start, clamped(endOffset) - start);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        TRow row;
        layOut(row);
        return cell(row, offset).translated(edit()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint p = edit()->mapFromGlobal(point);
        const int count = characterCount();
        if (!edit()->rect().contains(p) || count == 0)
            return -1;
        TRow row;
        layOut(row);
        int nearest = 0;
        int distance = std::numeric_limits<int>::max();
        for (int c = 0; c < count; ++c) {
            const QRect r = cell(row, c);
            if (p.x() >= r.left() && p.x() <= r.right())
                return c;
            const int gap = p.x() < r.left() ? r.left() - p.x() : p.x() - r.right();
            if (gap < distance) {
                distance = gap;
                nearest = c;
            }
        }
        return nearest;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The box scrolls to keep its caret in view: the end first, then the start.
        edit()->setCursorPosition(clamped(endIndex));
        edit()->setCursorPosition(clamped(startIndex));
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // -- Editing --------------------------------------------------------------------------

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        const int start = clamped(startOffset);
        const int end = std::max(start, clamped(endOffset));
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    // The box's row of text as it is drawn: the text laid out as the box lays it out, where
    // its start stands in the box, and the caret's height.
    struct TRow {
        QTextLayout layout;
        qreal origin = 0;
        int top = 0;
        int height = 0;
    };

    void layOut(TRow& row) const
    {
        row.layout.setText(edit()->displayText());
        row.layout.setFont(edit()->font());
        QTextOption option;
        option.setTextDirection(edit()->layoutDirection());
        option.setWrapMode(QTextOption::NoWrap);
        row.layout.setTextOption(option);
        row.layout.beginLayout();
        row.layout.createLine();
        row.layout.endLayout();
        // The caret's box covers the caret, centred on it, and the height of the row.
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        row.origin = QRectF(caret).center().x() - row.layout.lineAt(0).cursorToX(edit()->cursorPosition());
        row.top = caret.top();
        row.height = caret.height();
    }

    static QRect cell(const TRow& row, int offset)
    {
        const QTextLine line = row.layout.lineAt(0);
        const qreal lead = line.cursorToX(offset, QTextLine::Leading);
        const qreal trail = line.cursorToX(offset, QTextLine::Trailing);
        const int left = int(std::lround(row.origin + std::min(lead, trail)));
        const int right = int(std::lround(row.origin + std::max(lead, trail)));
        return QRect(left, row.top, std::max(1, right - left), row.height);
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    bool isReadOnly() const override { return edit()->isReadOnly(); }
    QString wholeText() const override { return edit()->displayText(); }
    void replaceText(const QString& text) override { edit()->setText(text); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// Qt asks for an interface with the name of the nearest class that declares itself to Qt's
// meta-object system (QPlainTextEdit for a memo, QLineEdit for an answer box): the course's
// controls are recognised by their type.
QAccessibleInterface* textInterface(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* memo = dynamic_cast<TMemo*>(object))
        return new TAccessibleMemo(memo);
    if (auto* answer = dynamic_cast<TEdit*>(object))
        return new TAccessibleEdit(answer);
    return nullptr;
}

} // namespace

void installAccessibleText() { QAccessible::installFactory(textInterface); }
