#pragma once
// Soleil, page 4 of 10: a star seen above a tree at 3 in the morning comes back there a little
// less than 24 hours later, after a night, a day and another night.

#include "shell/ModulePage.h"

class TFormSol4 : public TModulePage {
public:
    explicit TFormSol4(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TImage* Image1;
    TImage* Image2;
    TMemo* Memo1;
    TButton* ButtonSuite1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TMemo* Memo3;
    TLabel* Label1;
    TRadioGroup* RadioGroup2;
    TLabel* Label2;
    TEdit* Edit1;
    TMemo* Memo4;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Timer5;

    void FormShow() override;
    void FormPaint() override;
    void ButtonSuite1Click();
    // The first night, the second night and the Sun's course.
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    // Dawn and dusk.
    void Timer4Timer();
    void Timer5Timer();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Edit1KeyDown(int key);

private:
    // Steps of the first night (1 to 100), of the second night (100 down to 1) and of the Sun's
    // course (from 0 until the Sun leaves the sky).
    int Pas1 = 1;
    int Pas2 = 100;
    int Pas3 = 0;
    // Shades of the dawn (100 up to 239) and of the dusk (240 down to 101).
    int Teinte = 100;
    int Teinte2 = 240;
    // Where the star was last drawn, untruncated, in the first and in the second night.
    Extended XEtoile = 140;
    Extended YEtoile = 30;
    Extended XEtoile2 = 0;
    Extended YEtoile2 = 0;
    // The top-left corner and the size of the Sun's disc last drawn.
    int XSoleil = 0;
    int YSoleil = 0;
    int Diametre = 10;
};

extern TFormSol4* FormSol4;

// The sky's colour of shade k (0 to 254): from violet blue at night to light blue by day.
TColor TeinteCiel(int k);
