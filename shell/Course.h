#pragma once
// The course: the object that builds and owns the pages (the menu, each module's pages in their
// order, the help) and holds what the pages share, and the moves between pages. Also the
// information memo of the first pages and the question and drawing helpers every page uses.

#include "forms/Form.h"
#include "forms/RunTime.h"
#include "shell/CourseState.h"

#include <QPoint>

#include <initializer_list>
#include <vector>

class TCourse;

// A page's place in its module's list: the caption and counter the page shows, and where its
// PRECEDENT and SUIVANT lead (the pages before and after it in the list).
struct TPagePlace {
    TCourse* course = nullptr;
    QString caption;
    // The counter at the lower right ("4/10").
    QString counter;
    // The module (0 Soleil, 1 Jour et nuit, 2 Lune, 3 Planètes) and the place in it, from 0.
    int module = 0;
    int index = 0;
    // The first page of the Sun module keeps a PRECEDENT that never shows and does nothing.
    bool idlePrecedent = false;
};

class TCourse {
public:
    static constexpr int ModuleCount = 4;

    // Builds the menu, then the pages of each module in their order, with the help after the
    // first module's. With the application's deferred creation, all but the menu are built
    // after the menu's first frame.
    TCourse();
    // The pages go with the course, before the application and its window.
    ~TCourse();
    TCourse(const TCourse&) = delete;
    TCourse& operator=(const TCourse&) = delete;

    TCourseState state;

    int pageCount(int module) const;
    // A module's page at that place in its list, or null outside it or before it is built.
    TForm* page(int module, int index) const;
    TForm* firstPage(int module) const { return page(module, 0); }
    // The pages before and after this one in its module, null at the module's ends.
    TForm* previous(const TPagePlace& place) const { return page(place.module, place.index - 1); }
    TForm* next(const TPagePlace& place) const { return page(place.module, place.index + 1); }

    // Leaves a page for another one: the page is disabled and hidden, the next one enabled and
    // shown (its show handler runs inside this call).
    void goTo(TForm* from, TForm* to);
    // SUIVANT: Retour is cleared before the next page's show handler reads it.
    void goForward(TForm* from, const TPagePlace& place);
    // PRECEDENT: Retour is set, so that the previous page locks its own PRECEDENT.
    void goBack(TForm* from, const TPagePlace& place);
    void goToMenu(TForm* from);
    // Opens the help over the page and leaves the page without a focused control.
    void openHelp(TForm* page);

    // A module's list of pages, in Course.cpp.
    struct TModule;

private:
    static const std::vector<TModule>& modules();
    void build(int module);
};

// -- What pages share ---------------------------------------------------------------------

// The instruction memo of a module's first page and of the help page.
enum class TInfoVariant { ivModule, ivModuleTwoEmptyLines, ivHelp };
inline constexpr TInfoVariant ivModule = TInfoVariant::ivModule;
inline constexpr TInfoVariant ivModuleTwoEmptyLines = TInfoVariant::ivModuleTwoEmptyLines;
inline constexpr TInfoVariant ivHelp = TInfoVariant::ivHelp;
TMemo* InfoMemo(TForm* page, const QRect& r, bool readOnly, TInfoVariant variant);

// -- Questions --------------------------------------------------------------------------------

// The answer text as handlers compare it: only the ASCII letters are upper-cased.
inline QString Answer(const QString& typed) { return UpperCase(typed); }
// True when the keyword occurs anywhere in the text.
inline bool Has(const QString& text, const QString& keyword) { return Pos(keyword, text) > 0; }
// True when any of the keywords occurs in the text.
bool HasAny(const QString& text, std::initializer_list<const char*> keywords);

// -- Drawing ----------------------------------------------------------------------------------

// The point at angle a on the circle of centre (cx, cy) and radius r, counter-clockwise on
// screen; each coordinate is truncated after the whole expression is evaluated.
QPoint OnCircle(Extended cx, Extended cy, Extended r, Extended a);
// A body of radius r centred on (x, y), with the canvas's current pen and brush.
void Body(TCanvas& canvas, int x, int y, int r);
