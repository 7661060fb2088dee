#include "jour/UnitJour1.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour2.h"

TFormJour1* FormJour1 = nullptr;

TFormJour1::TFormJour1()
    : TForm(QStringLiteral("Jour_1"))
{
    Memo2 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModule);
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour1::ButtonSuiteClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour1::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour1::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("1/11"));
}

void TFormJour1::FormShow()
{
}

void TFormJour1::ButtonSuiteClick() { GoForward(this, FormJour2); }

void TFormJour1::ButtonMenuClick() { GoToMenu(this); }

void TFormJour1::ButtonAideClick() { OpenHelp(this); }
