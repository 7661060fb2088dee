#include "shell/ModulePage.h"

#include "shell/Course.h"

#include <QWidget>

#include <algorithm>

namespace {

TButton* navButton(TForm* page, int x, const char* caption, THandler onClick)
{
    TButton* b = page->button(QRect(x, 496, 105, 41), QString::fromUtf8(caption), std::move(onClick));
    b->setHandCursor();
    return b;
}

} // namespace

TModulePage::TModulePage(const TPagePlace& place)
    : TForm(place.caption)
    , place_(place)
{
    const int last = place_.course->pageCount(place_.module) - 1;
    if (place_.index < last)
        ButtonSuite = navButton(this, 64, "SUIVANT", on(&TModulePage::ButtonSuiteClick));
    if (place_.index > 0) {
        ButtonPreced = navButton(this, 256, "PRECEDENT", on(&TModulePage::ButtonPrecedClick));
    } else if (place_.idlePrecedent) {
        ButtonPreced = navButton(this, 256, "PRECEDENT", {});
        ButtonPreced->SetVisible(false);
        ButtonPreced->SetEnabled(false);
    }
    ButtonMenu = navButton(this, 448, "MENU", on(&TModulePage::ButtonMenuClick));
    ButtonAide = navButton(this, 632, "AIDE", on(&TModulePage::ButtonAideClick));
    counter_ = label(QRect(750, 520, 0, 0), place_.counter);
    counter_->setColor(clLime);
    // The name begins with what the pupil sees, then says it in words: "2/10, fiche 2 sur 10".
    const QStringList parts = place_.counter.split(QLatin1Char('/'));
    counter_->setAccessibleName(parts.size() == 2
            ? QStringLiteral("%1, fiche %2 sur %3").arg(place_.counter, parts.at(0), parts.at(1))
            : place_.counter);
}

void TModulePage::ButtonSuiteClick() { place_.course->goForward(this, place_); }

void TModulePage::ButtonPrecedClick() { place_.course->goBack(this, place_); }

void TModulePage::ButtonMenuClick() { place_.course->goToMenu(this); }

void TModulePage::ButtonAideClick() { place_.course->openHelp(this); }

void TModulePage::Reveal(std::initializer_list<TControl*> controls)
{
    for (TControl* c : controls) {
        c->SetVisible(true);
        c->SetEnabled(true);
    }
}

void TModulePage::Conceal(std::initializer_list<TControl*> controls)
{
    for (TControl* c : controls) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
}

void TModulePage::beforeShow()
{
    if (place_.index > 0)
        ButtonPreced->SetEnabled(!Retour);
    ButtonAide->SetEnabled(true);
}

void TModulePage::layoutBuilt()
{
    // The row was built before the page's own controls; it comes after them in the layout,
    // above them on screen and last in the tab chain: a pupil tabbing through the page meets
    // the lesson first and the way out last.
    std::vector<QWidget*> chain;
    std::vector<QWidget*> row;
    for (TButton* b : { ButtonSuite, ButtonPreced, ButtonMenu, ButtonAide }) {
        if (b) {
            row.push_back(b);
            b->raise();
            removeControl(b);
            addControl(b);
        }
    }
    removeControl(counter_);
    addControl(counter_);
    counter_->raise();
    // Qt leaves widgets that never take the focus out of the chain it reorders.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && std::find(row.begin(), row.end(), w) == row.end())
            chain.push_back(w);
    }
    chain.insert(chain.end(), row.begin(), row.end());
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

TMemo* TModulePage::lessonMemo(QRect r, const QStringList& lines)
{
    TMemo* m = memo(r, lines);
    m->setReadOnly(true);
    m->setBorder(false);
    return m;
}
