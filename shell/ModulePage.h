#pragma once
// The base of every module page: the navigation row at the foot of the page (SUIVANT,
// PRECEDENT, MENU, AIDE), the page counter, their usual handlers, the rule every show handler
// starts with, and the small helpers the lesson pages share. A page overrides only the
// handlers that differ from the usual ones.

#include "forms/Form.h"
#include "shell/Course.h"

#include <initializer_list>

class TModulePage : public TForm {
    // First among the members: the names of the shared state below are bound through it.
    TPagePlace place_;

public:
    explicit TModulePage(const TPagePlace& place);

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

    // What the pages share, under the names the lessons give it.
    TCourseState& state() const { return place_.course->state; }
    bool& Retour = state().Retour;
    int& Tirage = state().Tirage;
    std::array<bool, NombreReponses>& Reponses = state().Reponses;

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
    TLabel* counter_ = nullptr;
};
