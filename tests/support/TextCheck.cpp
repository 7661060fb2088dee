/*
 * Measures where the texts of a page land and describes those that are cut, wrapped or covered.
 * TextsThatDoNotFit() walks the controls and hands each to the checker for its kind: memos are
 * read row by row from their document layout, labels and buttons through the ink rectangles of
 * TextFit::inkOf(). The checkers append to one shared list, so an empty list means nothing was
 * found. AdaptedTexts() stands apart and lists the texts whose width or height was altered to fit,
 * or that still do not fit.
 */
#include "TextCheck.h"

#include "forms/Form.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Half a device pixel of antialiasing either way is not a cut.
constexpr qreal Tolerance = 0.5;

QString shorten(const QString& text)
{
    QString t = text;
    t.replace(QChar::LineSeparator, QLatin1Char('|'));
    return t.size() > 70 ? t.left(67) + QStringLiteral("...") : t;
}

QString where(TForm* page, TControl* c)
{
    const QRect b = c->bounds();
    return QStringLiteral("%1 (scale %7): %2 at %3,%4 %5x%6").arg(page->Caption(), QString::fromLatin1(c->widget()->metaObject()->className())).arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height()).arg(page->scale(), 0, 'f', 3);
}

// The windowed controls shown above `below` on the page: labels, buttons, memos, edits, groups
// (pictures and paint boxes are drawn on the page under everything).
std::vector<QWidget*> above(TForm* page, TControl* below)
{
    std::vector<QWidget*> found;
    const QObjectList& order = page->children();
    // Qt stacks siblings in the order of children(), later ones on top, and raising a widget
    // changes that order. Only direct children of the page have a place in it.
    const qsizetype mine = order.indexOf(below->widget());
    for (TControl* c : page->controls()) {
        if (c == below || c->paintsOnCanvas() || c->widget()->isHidden())
            continue;
        if (order.indexOf(c->widget()) > mine)
            found.push_back(c->widget());
    }
    return found;
}

QString coveredBy(TForm* page, TControl* c, const QRectF& onPage)
{
    for (QWidget* w : above(page, c)) {
        // Shrinking the other control lets neighbours touch: for one that starts at 100 the edge
        // counts as 100.5, so ink ending at 100.4 is not covered.
        const QRectF other = QRectF(w->geometry()).adjusted(Tolerance, Tolerance, -Tolerance, -Tolerance);
        if (other.intersects(onPage)) {
            QString name = QString::fromLatin1(w->metaObject()->className());
            if (auto* b = qobject_cast<QPushButton*>(w))
                name += QStringLiteral(" \"%1\"").arg(b->text());
            return name;
        }
    }
    return QString();
}

// A text drawn in an area of a widget: each line within the area (and the widget), and under
// no control above it.
void checkDrawnText(QStringList& out, TForm* page, TControl* c, QWidget* w, const QString& text, const QRectF& area,
    Qt::Alignment alignment, const QFont& font)
{
    // The text is laid out in the whole area, but only the part within the widget can be seen.
    // With a right limit of 120, ink ending at 120.4 passes and ink ending at 120.6 is reported.
    const QRectF inside = area & QRectF(w->rect());
    for (const QRectF& ink : TextFit::inkOf(font, text, area, alignment)) {
        if (ink.isEmpty())
            continue;
        if (ink.left() < inside.left() - Tolerance || ink.right() > inside.right() + Tolerance)
            out << QStringLiteral("%1: \"%2\" is cut at the side (%3 px wide in %4)").arg(where(page, c), shorten(text)).arg(ink.width(), 0, 'f', 1).arg(inside.width(), 0, 'f', 1);
        else if (ink.top() < inside.top() - Tolerance || ink.bottom() > inside.bottom() + Tolerance)
            out << QStringLiteral("%1: \"%2\" is cut at the top or bottom (ink %3 to %4 in %5 to %6)").arg(where(page, c), shorten(text)).arg(ink.top(), 0, 'f', 1).arg(ink.bottom(), 0, 'f', 1).arg(inside.top(), 0, 'f', 1).arg(inside.bottom(), 0, 'f', 1);
        else if (const QString cover = coveredBy(page, c, ink.translated(w->mapTo(page, QPoint(0, 0)))); !cover.isEmpty())
            out << QStringLiteral("%1: \"%2\" lies under %3").arg(where(page, c), shorten(text), cover);
        else
            continue;
        // Reached only after a report, so a text yields one message, for its first bad line.
        return;
    }
}

void checkMemo(QStringList& out, TForm* page, TMemo* m)
{
    // Line counts and positions can be read only once the layout is up to date.
    m->layOutNow();
    QWidget* viewport = m->viewport();
    const QPointF origin = viewport->mapTo(page, QPoint(0, 0));
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
        const QPointF at = m->blockArea(b).topLeft();
        QTextLayout* layout = b.layout();
        if (!layout)
            continue;
        const QString text = b.text();
        // Line separators are breaks the text itself asks for: a block with one separator may take
        // 2 rows, and a third means that a row was wrapped.
        const int rows = int(text.count(QChar::LineSeparator)) + 1;
        if (layout->lineCount() > rows) {
            out << QStringLiteral("%1: line %2 \"%3\" wraps onto %4 rows instead of %5").arg(where(page, m)).arg(b.blockNumber()).arg(shorten(text)).arg(layout->lineCount()).arg(rows);
            // A wrapped block does not end the search, whereas the first misplaced row below ends
            // it for the whole memo.
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString row = text.mid(line.textStart(), line.textLength());
            if (row.trimmed().isEmpty() || row == QString(QChar::LineSeparator))
                continue;
            // The rectangle is now in viewport coordinates, so a negative top means scrolled past.
            // Adding `origin` turns it into page coordinates for the test against other controls.
            const QRectF r = line.naturalTextRect().translated(at);
            if (r.top() < -Tolerance)
                out << QStringLiteral("%1: line %2 row \"%3\" is scrolled out of sight above the box").arg(where(page, m)).arg(b.blockNumber()).arg(shorten(row));
            else if (r.right() > viewport->width() + Tolerance)
                out << QStringLiteral("%1: line %2 row \"%3\" is cut at the side").arg(where(page, m)).arg(b.blockNumber()).arg(shorten(row));
            else if (r.bottom() > viewport->height() + Tolerance)
                out << QStringLiteral("%1: line %2 row \"%3\" is below the box (%4 > %5)").arg(where(page, m)).arg(b.blockNumber()).arg(shorten(row)).arg(r.bottom(), 0, 'f', 1).arg(viewport->height());
            else if (const QString cover = coveredBy(page, m, r.translated(origin)); !cover.isEmpty())
                out << QStringLiteral("%1: line %2 row \"%3\" lies under %4").arg(where(page, m)).arg(b.blockNumber()).arg(shorten(row), cover);
            else
                continue;
            return;
        }
    }
}

void checkButtonText(QStringList& out, TForm* page, TControl* c, QAbstractButton* b, QStyle::SubElement contents)
{
    if (b->text().isEmpty() || b->isHidden())
        return;
    QStyleOptionButton option;
    // initFrom() takes over the widget's general state but not its text or icon, which are
    // therefore set by hand.
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    QRectF area = b->style()->subElementRect(contents, &option, b);
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (contents == QStyle::SE_PushButtonContents) {
        alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        if (!b->icon().isNull()) {
            // The icon and a gap are taken from the left: with an icon 16 wide, the text is
            // centred in what remains after 20 pixels.
            const qreal taken = b->iconSize().width() + 4;
            area.adjust(taken, 0, 0, 0);
        }
    }
    QString shown = b->text();
    // The mark of a keyboard shortcut is not drawn, so "&Oui" is measured as "Oui". A trailing &
    // marks nothing and stays.
    shown.remove(QRegularExpression(QStringLiteral("&(?=.)")));
    checkDrawnText(out, page, c, b, shown, area, alignment, b->QWidget::font());
}

} // namespace

QStringList AdaptedTexts(TForm* page)
{
    QStringList out;
    const auto note = [&](TControl* c, const QString& text, const TTextFit& fit) {
        // Full width, the height asked for and a fit mean an untouched text. One set at 90 % and
        // 11 px where 13 was asked is listed.
        if (fit.stretch == 100 && fit.height == c->font().height && fit.fits)
            return;
        out << QStringLiteral("%1: \"%2\" %3% wide, %4 px of %5%6").arg(where(page, c), shorten(text)).arg(fit.stretch).arg(fit.height).arg(c->font().height).arg(fit.fits ? QString() : QStringLiteral(", does not fit"));
    };
    for (TControl* c : page->controls()) {
        // Each radio item has its own fit and its own entry. Push buttons and check boxes share
        // the last branch, through their Qt base class.
        if (auto* g = dynamic_cast<TRadioGroup*>(c)) {
            for (int i = 0; i < g->count(); ++i)
                note(c, g->item(i), g->itemFit(i));
        } else if (auto* m = dynamic_cast<TMemo*>(c)) {
            note(c, m->lines().join(QLatin1Char(' ')), m->textFit());
        } else if (auto* l = dynamic_cast<TLabel*>(c)) {
            note(c, l->text(), l->textFit());
        } else if (auto* b = dynamic_cast<QAbstractButton*>(c->widget())) {
            note(c, b->text(), c->textFit());
        }
    }
    return out;
}

// Works on the present geometry, so a resize must have been delivered before the call. Answer
// boxes have no branch here and are not measured.
QStringList TextsThatDoNotFit(TForm* page)
{
    QStringList out;
    for (TControl* c : page->controls()) {
        QWidget* w = c->widget();
        if (w->isHidden())
            continue;
        if (auto* m = dynamic_cast<TMemo*>(c)) {
            // What the pupil typed is the pupil's own: it may run past the box.
            if (!m->editedByPupil())
                checkMemo(out, page, m);
        } else if (auto* l = dynamic_cast<TLabel*>(c)) {
            if (!l->text().isEmpty())
                checkDrawnText(out, page, c, l, l->text(), QRectF(l->contentsRect()), l->alignment(), l->QLabel::font());
        } else if (auto* b = dynamic_cast<TButton*>(c)) {
            checkButtonText(out, page, c, b, QStyle::SE_PushButtonContents);
        } else if (auto* x = dynamic_cast<TCheckBox*>(c)) {
            checkButtonText(out, page, c, x, QStyle::SE_CheckBoxContents);
        } else if (auto* g = dynamic_cast<TRadioGroup*>(c)) {
            for (int i = 0; i < g->count(); ++i) {
                QRadioButton* item = g->button(i);
                // Both rectangles are in the group's coordinates. The item's text is checked next
                // even if the item was just reported.
                if (!g->rect().contains(item->geometry()))
                    out << QStringLiteral("%1: item \"%2\" stands outside its group").arg(where(page, c), item->text());
                checkButtonText(out, page, c, item, QStyle::SE_RadioButtonContents);
            }
            if (!g->title().isEmpty()) {
                // The title is drawn by the style and has no widget of its own, so the style is
                // asked for its place. The comparison is in whole pixels, without the tolerance.
                QStyleOptionGroupBox option;
                option.initFrom(g);
                option.text = g->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                option.textAlignment = g->alignment();
                const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
                if (!g->rect().contains(label))
                    out << QStringLiteral("%1: title \"%2\" is cut").arg(where(page, c), g->title());
            }
        }
    }
    return out;
}
