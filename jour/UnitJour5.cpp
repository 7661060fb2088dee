#include "jour/UnitJour5.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour4.h"
#include "jour/UnitJour6.h"

TFormJour5* FormJour5 = nullptr;

TFormJour5::TFormJour5()
    : TForm(QStringLiteral("Jour_5"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour5::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour5::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour5::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour5::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("5/11"));
}

void TFormJour5::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour5::ButtonSuiteClick() { GoForward(this, FormJour6); }

void TFormJour5::ButtonPrecedClick() { GoBack(this, FormJour4); }

void TFormJour5::ButtonMenuClick() { GoToMenu(this); }

void TFormJour5::ButtonAideClick() { OpenHelp(this); }
