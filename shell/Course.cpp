/*
 * Holds the course's fixed table of pages and uses it both to create the pages and to move between
 * them. The constructor walks the table module by module and gives each page its place, a module
 * number and an index; the page hands that place back when SUIVANT or PRECEDENT is clicked, and
 * the table turns it into the neighbouring form. The forms themselves are reached through global
 * pointers, read at the moment of the move. Retour, in the shared state, has to be set before the
 * target page is shown, because showing it runs the handlers that read it. The text and drawing
 * helpers at the end are independent of all this.
 */
#include "shell/Course.h"

#include "forms/Announcer.h"
#include "forms/Application.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"

#include "soleil/UnitSol1.h"
#include "soleil/UnitSol10.h"
#include "soleil/UnitSol2.h"
#include "soleil/UnitSol3.h"
#include "soleil/UnitSol4.h"
#include "soleil/UnitSol5.h"
#include "soleil/UnitSol6.h"
#include "soleil/UnitSol7.h"
#include "soleil/UnitSol8.h"
#include "soleil/UnitSol9.h"

#include "jour/UnitJour1.h"
#include "jour/UnitJour10.h"
#include "jour/UnitJour11.h"
#include "jour/UnitJour2.h"
#include "jour/UnitJour3.h"
#include "jour/UnitJour4.h"
#include "jour/UnitJour5.h"
#include "jour/UnitJour6.h"
#include "jour/UnitJour7.h"
#include "jour/UnitJour8.h"
#include "jour/UnitJour9.h"

#include "lune/UnitLune1.h"
#include "lune/UnitLune2.h"
#include "lune/UnitLune3.h"
#include "lune/UnitLune4.h"
#include "lune/UnitLune5.h"
#include "lune/UnitLune6.h"
#include "lune/UnitLune7.h"
#include "lune/UnitLune8.h"
#include "lune/UnitLune9.h"

#include "planetes/UnitPlan1.h"
#include "planetes/UnitPlan2.h"
#include "planetes/UnitPlan3.h"
#include "planetes/UnitPlan4.h"
#include "planetes/UnitPlan5.h"
#include "planetes/UnitPlan6.h"
#include "planetes/UnitPlan7.h"
#include "planetes/UnitPlan8.h"
#include "planetes/UnitPlan9.h"


// One module's pages in their order: each page's caption and counter, how it is built and
// where it is found once built.
struct TCourse::TModule {
    struct TEntry {
        const char* caption;
        const char* counter;
        void (*build)(const TPagePlace& place);
        // Looks the pointer up at each call, so the result follows the global: null until the page
        // exists.
        TForm* (*page)();
        bool idlePrecedent = false;
    };
    std::vector<TEntry> pages;
};

namespace {

// The global form pointer is a template argument, so the two lambdas need no capture and convert
// to the plain function pointers that TEntry stores.
template <auto& Global>
TCourse::TModule::TEntry Page(const char* caption, const char* counter, bool idlePrecedent = false)
{
    return { caption, counter, [](const TPagePlace& place) { Application->CreateForm(Global, place); },
        [] () -> TForm* { return Global; }, idlePrecedent };
}

} // namespace

const std::vector<TCourse::TModule>& TCourse::modules()
{
    // Built on the first call and shared afterwards. A module's position here is its number and
    // must agree with ModuleCount, which bounds the indexing elsewhere. The counters are written
    // by hand: adding a page to a module means changing the total in all of that module's
    // counters.
    static const std::vector<TModule> list {
        { {
            Page<FormSol1>("SOLEIL_1", "1/10", true),
            Page<FormSol2>("SOLEIL_2", "2/10"),
            Page<FormSol3>("Soleil_3", "3/10"),
            Page<FormSol4>("SOLEIL_4", "4/10"),
            Page<FormSol5>("Soleil_5", "5/10"),
            Page<FormSol6>("Soleil_6", "6/10"),
            Page<FormSol7>("Soleil_7", "7/10"),
            Page<FormSol8>("Soleil_8", "8/10"),
            Page<FormSol9>("Soleil_9", "9/10"),
            Page<FormSol10>("Soleil_10", "10/10"),
        } },
        { {
            Page<FormJour1>("Jour_1", "1/11"),
            Page<FormJour2>("Jour_2", "2/11"),
            Page<FormJour3>("Jour_3", "3/11"),
            Page<FormJour4>("Jour_4", "4/11"),
            Page<FormJour5>("Jour_5", "5/11"),
            Page<FormJour6>("Jour_6", "6/11"),
            Page<FormJour7>("Jour_7", "7/11"),
            Page<FormJour8>("Jour_8", "8/11"),
            Page<FormJour9>("Jour_9", "9/11"),
            Page<FormJour10>("Jour_10", "10/11"),
            Page<FormJour11>("Jour_11", "11/11"),
        } },
        { {
            Page<FormLune1>("Lune_1", "1/9"),
            Page<FormLune2>("Lune_2", "2/9"),
            Page<FormLune3>("Lune_3", "3/9"),
            Page<FormLune4>("Lune_4", "4/9"),
            Page<FormLune5>("Lune_5", "5/9"),
            Page<FormLune6>("Lune_6", "6/9"),
            Page<FormLune7>("Lune_7", "7/9"),
            Page<FormLune8>("Lune_8", "8/9"),
            Page<FormLune9>("Lune_9", "9/9"),
        } },
        { {
            Page<FormPlan1>("planète_1", "1/9"),
            Page<FormPlan2>("Planète_2", "2/9"),
            Page<FormPlan3>("planète_3", "3/9"),
            Page<FormPlan4>("Planète_4", "4/9"),
            Page<FormPlan5>("planète_5", "5/9"),
            Page<FormPlan6>("Planète_6", "6/9"),
            Page<FormPlan7>("Planète_7", "7/9"),
            Page<FormPlan8>("Planète_8", "8/9"),
            Page<FormPlan9>("Planète_9", "9/9"),
        } },
    };
    return list;
}

// Pages can be created one after another although each needs to know whether another follows:
// pageCount() reads the table, not the forms already built.
TCourse::TCourse()
{
    Application->CreateForm(FormMenu, this);
    build(0);
    // The help comes after the first module in the application's list, where it has always
    // been: the deferred pages are built in that order and the gallery shows them so.
    Application->CreateForm(FormAide);
    for (int m = 1; m < ModuleCount; ++m)
        build(m);
}

TCourse::~TCourse()
{
    // Each page leaves the application's list and clears its name as it goes.
    const std::vector<TForm*> pages = Application ? Application->forms() : std::vector<TForm*> {};
    // Works on its own copy of the list, since each deletion shrinks the application's one, and
    // goes from the last form to the first.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        delete *it;
}

void TCourse::build(int module)
{
    const std::vector<TModule::TEntry>& entries = modules()[size_t(module)].pages;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TModule::TEntry& e = entries[i];
        // The index counts from 0 and the counter from 1: the fourth Sun page gets index 3 and
        // "4/10". The texts are decoded as UTF-8 for accented captions such as "planète_3".
        e.build({ .course = this,
            .caption = QString::fromUtf8(e.caption),
            .counter = QString::fromUtf8(e.counter),
            .module = module,
            .index = int(i),
            .idlePrecedent = e.idlePrecedent });
    }
}

int TCourse::pageCount(int module) const
{
    // An unknown module counts 0 pages, which makes page() refuse every index for it.
    return module >= 0 && module < ModuleCount ? int(modules()[size_t(module)].pages.size()) : 0;
}

TForm* TCourse::page(int module, int index) const
{
    if (index < 0 || index >= pageCount(module))
        return nullptr;
    return modules()[size_t(module)].pages[size_t(index)].page();
}

void TCourse::goTo(TForm* from, TForm* to)
{
    from->Disable();
    from->Hide();
    // Enabled before being shown, so that the show handler finds the page already enabled. Neither
    // pointer is tested here; callers must pass existing forms.
    to->Enable();
    to->Show();
}

void TCourse::goForward(TForm* from, const TPagePlace& place)
{
    // At the end of a module nothing happens and Retour keeps its value: from index 9 of the Sun
    // module, index 10 is not below the count of 10, so next() gives null.
    if (TForm* to = next(place)) {
        state.Retour = false;
        goTo(from, to);
    }
}

// Going back from index 2 shows index 1 with PRECEDENT locked by beforeShow(); SUIVANT from there
// returns to index 2 with it unlocked.
void TCourse::goBack(TForm* from, const TPagePlace& place)
{
    if (TForm* to = previous(place)) {
        state.Retour = true;
        goTo(from, to);
    }
}

void TCourse::goToMenu(TForm* from) { goTo(from, FormMenu); }

void TCourse::openHelp(TForm* page)
{
    // goTo() is not used because the page must stay in place underneath. FormAide must have been
    // created by then.
    FormAide->Show();
    page->DefocusControl();
}

TMemo* InfoMemo(TForm* page, const QRect& r, bool readOnly, TInfoVariant variant)
{
    QStringList lines {
        variant == ivHelp ? QStringLiteral("NFORMATION IMPORTANTE") : QStringLiteral("INFORMATION IMPORTANTE"),
        QStringLiteral("Quand un bouton apparaît tu dois cliquer dessus pour avancer, ou si tu veux retourner au menu, à la fiche "),
        QStringLiteral("précédente ou obtenir de l'aide."),
        QStringLiteral("Quand tu dois taper un mot ou une phrase tu dois terminer en appuyant sur la touche \"Entrée\" du clavier."),
    };
    // Brings the memo from four lines to six.
    if (variant == ivModuleTwoEmptyLines)
        lines << QString() << QString();
    TMemo* m = page->memo(r, lines);
    m->setColor(clScrollBar);
    // A copy of the page's font, so the memo keeps its other settings while the page's own font is
    // left unchanged.
    TFont f = page->Font;
    f.bold = true;
    f.color = clMaroon;
    m->setFont(f);
    m->setReadOnly(readOnly);
    // The pupil who listens hears it the first time the module opens, not at every return.
    Announcer::readOnce(m);
    return m;
}

// Stops at the first keyword found; an empty list gives false. Keywords match inside longer words
// too: "MARS" is found in "MARSEILLE".
bool HasAny(const QString& text, std::initializer_list<const char*> keywords)
{
    for (const char* k : keywords) {
        if (Has(text, QString::fromUtf8(k)))
            return true;
    }
    return false;
}

QPoint OnCircle(Extended cx, Extended cy, Extended r, Extended a)
{
    // The sine is subtracted because y grows downwards on screen. Truncating the sum matters: with
    // cx 10.6, r 5.6 and angle 0, x is 16.2, cut to 16, where truncating each part first would
    // give 15.
    return QPoint(Trunc(cx + r * Cos(a)), Trunc(cy - r * Sin(a)));
}

// Ellipse takes the corners of the enclosing box: centre (100, 80) and radius 10 give (90, 70) and
// (110, 90).
void Body(TCanvas& canvas, int x, int y, int r) { canvas.Ellipse(x - r, y - r, x + r, y + r); }
