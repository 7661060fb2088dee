#include "jour/UnitJour2.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour1.h"
#include "jour/UnitJour3.h"

TFormJour2* FormJour2 = nullptr;

TFormJour2::TFormJour2()
    : TForm(QStringLiteral("Jour_2"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour2::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour2::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour2::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour2::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("2/11"));
}

void TFormJour2::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour2::ButtonSuiteClick() { GoForward(this, FormJour3); }

void TFormJour2::ButtonPrecedClick() { GoBack(this, FormJour1); }

void TFormJour2::ButtonMenuClick() { GoToMenu(this); }

void TFormJour2::ButtonAideClick() { OpenHelp(this); }
