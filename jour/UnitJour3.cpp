#include "jour/UnitJour3.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour2.h"
#include "jour/UnitJour4.h"

TFormJour3* FormJour3 = nullptr;

TFormJour3::TFormJour3()
    : TForm(QStringLiteral("Jour_3"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour3::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour3::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour3::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour3::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("3/11"));
}

void TFormJour3::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour3::ButtonSuiteClick() { GoForward(this, FormJour4); }

void TFormJour3::ButtonPrecedClick() { GoBack(this, FormJour2); }

void TFormJour3::ButtonMenuClick() { GoToMenu(this); }

void TFormJour3::ButtonAideClick() { OpenHelp(this); }
