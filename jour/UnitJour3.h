#pragma once
// The pupil names the four seasons in order, says whether summer is hotter because the Sun
// shines longer and may type the main reason; the page then counts the right opening answers.

#include "shell/ModulePage.h"

class TFormJour3 : public TModulePage {
public:
    explicit TFormJour3(const TPagePlace& place);

    TMemo* Memo1;
    TEdit* Edit1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TMemo* Memo3;
    TRadioGroup* RadioGroup2;
    TLabel* Label3;
    TEdit* Edit2;
    TLabel* Label2;
    TMemo* Memo4;

    void FormShow() override;
    void Edit1KeyDown(int key);
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Edit2KeyDown(int key);

    // The correction sentence naming the four seasons from season s (0 to 3) on.
    QString chaine(int s) const;
    // Counts the right answers remembered since the menu and ends the page.
    void fin();

private:
    // A reason for the hot season was not accepted once: the next one ends the page either way.
    bool Reessai = false;
};

extern TFormJour3* FormJour3;
