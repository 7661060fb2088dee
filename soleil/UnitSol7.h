#pragma once
// Soleil, page 7 of 10: the Sun followed among the stars of the Ram and the Bull, the ecliptic
// and the zodiac.

#include "shell/ModulePage.h"

class TFormSol7 : public TModulePage {
public:
    explicit TFormSol7(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Labeldate;
    TMemo* Memo1;
    TButton* ButtonSuite1;
    TMemo* Memo2;
    TLabel* Label3;
    TRadioGroup* RadioGroup1;
    TLabel* Label4;
    TEdit* Edit1;
    TMemo* Memo3;
    TEdit* Edit2;
    TMemo* Memo4;
    TRadioGroup* RadioGroup2;
    TLabel* Label5;
    TEdit* Edit3;
    TLabel* Label6;
    TMemo* Memo5;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void ButtonSuite1Click();
    void Timer1Timer();
    void RadioGroup1Click();
    void Edit1KeyDown(int key);
    void Edit2KeyDown(int key);
    void RadioGroup2Click();
    void Edit3KeyDown(int key);

    // "Sais-tu ... ?" answered: after "oui" the name's box is shown with its label, AIDE locked
    // until it is typed, and true is returned; after "non" false, and the page gives the name.
    bool SaisLeNom(TRadioGroup* question, TLabel* label, TEdit* edit);
    // After the name of the circle: the question on the constellations.
    void Suite();
    // After the name of their set: the page is done.
    void Suite2();

private:
    // The top-left corner of the Sun's disc to draw next, and the days since 15 April.
    int XSoleil = 12;
    int YSoleil = 80;
    int Jour = 0;
};

extern TFormSol7* FormSol7;
