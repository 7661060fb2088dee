#pragma once

#include "Control.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <vector>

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
