#pragma once
// The menu: the pupil picks one of the four modules, reads the credits or quits. Its unit
// also holds the little state that the pages share for the whole run.

#include "forms/Form.h"

#include <array>

// True when the page being shown was reached with PRECEDENT.
extern bool Retour;
// Answers remembered by the pages of the day-and-night module, until the next menu show.
extern std::array<bool, 10> Reponses;
// The variant (0 to 2) that the day-and-night module draws its questions from.
extern int Tirage;

class TFormMenu : public TForm {
public:
    TFormMenu();

    TLabel* Label1;
    TMemo* Memo1;
    TImage* Image1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TBitBtn* BitBtn1;
    TButton* Button5;

    void FormShow() override;
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    void openModule(TForm* first);
};

extern TFormMenu* FormMenu;

// The credits line of the about box.
extern const char* const Credits;
