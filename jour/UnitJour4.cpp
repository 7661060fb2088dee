#include "jour/UnitJour4.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour3.h"
#include "jour/UnitJour5.h"

TFormJour4* FormJour4 = nullptr;

TFormJour4::TFormJour4()
    : TForm(QStringLiteral("Jour_4"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour4::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour4::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour4::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour4::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("4/11"));
}

void TFormJour4::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour4::ButtonSuiteClick() { GoForward(this, FormJour5); }

void TFormJour4::ButtonPrecedClick() { GoBack(this, FormJour3); }

void TFormJour4::ButtonMenuClick() { GoToMenu(this); }

void TFormJour4::ButtonAideClick() { OpenHelp(this); }
