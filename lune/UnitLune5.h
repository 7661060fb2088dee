#pragma once
// Lune, page 5 of 9: the pupil moves the Moon around the Earth a quarter at a time and says
// what is seen at each phase.

#include "shell/ModulePage.h"

class TFormLune5 : public TModulePage {
public:
    explicit TFormLune5(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TRadioGroup* RadioGroup1;
    TMemo* Memo2;
    TButton* Button1;
    TMemo* Memo3;
    TEdit* Edit1;
    TMemo* Memo4;
    TMemo* Memo5;
    TEdit* Edit2;
    TMemo* Memo6;
    TMemo* Memo7;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void RadioGroup1Click();
    void Button1Click();
    void Timer1Timer();
    void Edit1KeyDown(int key);
    void Edit2KeyDown(int key);
    // The Sun's rays, coming from the left edge.
    void Rayon();
    // Blackens the halves turned away from the Sun of the Moon centred on (x, y) and of the Earth.
    void Nuit(int x, int y);
    // The red arrow of the Earth's daily rotation.
    void Flech();

private:
    // The quarter of the orbit the next "Suite" moves the Moon through (1 to 4, then 5 once the
    // last move is done), and the move's next step and the step it stops at.
    int Stade = 1;
    int Pas = 0;
    int PasFin = 0;
};

extern TFormLune5* FormLune5;
