#pragma once
// Soleil, page 5 of 10: the circumpolar stars, then when a star sets some 90 days later, the
// problem drawn among three variants at each showing.

#include "shell/ModulePage.h"

class TFormSol5 : public TModulePage {
public:
    explicit TFormSol5(const TPagePlace& place);

    TMemo* Memo1;
    TRadioGroup* RadioGroup1;
    TLabel* Label1;
    TEdit* Edit1;
    TMemo* Memo2;
    TMemo* Memo3;
    TMemo* Memo5;
    TEdit* Edit2;
    TLabel* Labelh;
    TEdit* Edit3;
    TLabel* Labelmin;
    TLabel* LabelRep;
    TMemo* Memo4;

    void FormShow() override;
    void RadioGroup1Click();
    void Edit1KeyDown(int key);
    void Edit2KeyDown(int key);
    void Edit3KeyDown(int key);

    // Writes the example and the question of variant v.
    void Question(int v);
    // Asks for the setting time: the example, the question and the hours box.
    void Suite();
    // A first wrong hour or minutes: "Recommence", and the box emptied for the second try.
    void Recommencer(TEdit* edit, bool& reessai);
    // Ends the problem with the answer explained.
    void Fin();

private:
    // The problem drawn for this showing of the page.
    int Variante = 0;
    // The hours box and the minutes box have used their second chance.
    bool Reessai2 = false;
    bool Reessai3 = false;
    // The answer in the current box is right; assumed so before each attempt.
    bool Valide = true;
};

extern TFormSol5* FormSol5;
