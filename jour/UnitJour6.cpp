#include "jour/UnitJour6.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour5.h"
#include "jour/UnitJour7.h"

TFormJour6* FormJour6 = nullptr;

TFormJour6::TFormJour6()
    : TForm(QStringLiteral("Jour_6"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour6::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour6::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour6::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour6::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("6/11"));
}

void TFormJour6::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour6::ButtonSuiteClick() { GoForward(this, FormJour7); }

void TFormJour6::ButtonPrecedClick() { GoBack(this, FormJour5); }

void TFormJour6::ButtonMenuClick() { GoToMenu(this); }

void TFormJour6::ButtonAideClick() { OpenHelp(this); }
