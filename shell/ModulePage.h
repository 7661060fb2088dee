#pragma once
// The base of every module page: the navigation row at the foot of the page (SUIVANT,
// PRECEDENT, MENU, AIDE), the page counter, their usual handlers, the rule every show handler
// starts with, and the small helpers the lesson pages share. A page overrides only the
// handlers that differ from the usual ones.

#include "forms/Form.h"

#include <initializer_list>

// A page global, read when a button is pressed: a page is built before the pages it leads to.
using TPageRef = TForm* (*)();
template <auto& Global>
TForm* PageRef()
{
    return Global;
}

struct TModulePageInfo {
    QString caption;
    // The counter text at the lower right ("4/10").
    QString counter;
    // Null on a module's first page, which has no PRECEDENT.
    TPageRef previous = nullptr;
    // Null on a module's last page, which has no SUIVANT.
    TPageRef next = nullptr;
    // The first page of the Sun module keeps a PRECEDENT that never shows and does nothing.
    bool idlePrecedent = false;
};

class TModulePage : public TForm {
public:
    explicit TModulePage(const TModulePageInfo& info);

    // Null where the page has no such button.
    TButton* ButtonSuite = nullptr;
    TButton* ButtonPreced = nullptr;
    TButton* ButtonMenu = nullptr;
    TButton* ButtonAide = nullptr;

    TLabel* counter() const { return counter_; }

    // SUIVANT clears Retour and shows the next page; PRECEDENT sets it and shows the previous
    // page; MENU shows the menu; AIDE opens the help over the page and leaves the page without
    // a focused control.
    virtual void ButtonSuiteClick();
    virtual void ButtonPrecedClick();
    virtual void ButtonMenuClick();
    virtual void ButtonAideClick();

    // Controls made visible and enabled, or hidden and disabled, together.
    static void Reveal(std::initializer_list<TControl*> controls);
    static void Conceal(std::initializer_list<TControl*> controls);

protected:
    // Runs before the page's own show handler: a page reached with PRECEDENT cannot be left
    // with PRECEDENT, and AIDE is enabled again (a pupil may have left in the middle of an
    // animation or an answer that had locked it).
    void beforeShow() override;
    // Puts the navigation row last in the tab chain and above the lesson controls.
    void layoutBuilt() override;

    // A lesson or feedback memo: read-only and without a frame.
    TMemo* lessonMemo(QRect r, const QStringList& lines);

private:
    TModulePageInfo info_;
    TLabel* counter_ = nullptr;
};
