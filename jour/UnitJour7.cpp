#include "jour/UnitJour7.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour6.h"
#include "jour/UnitJour8.h"

TFormJour7* FormJour7 = nullptr;

TFormJour7::TFormJour7()
    : TForm(QStringLiteral("Jour_7"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour7::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour7::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour7::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour7::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("7/11"));
}

void TFormJour7::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour7::ButtonSuiteClick() { GoForward(this, FormJour8); }

void TFormJour7::ButtonPrecedClick() { GoBack(this, FormJour6); }

void TFormJour7::ButtonMenuClick() { GoToMenu(this); }

void TFormJour7::ButtonAideClick() { OpenHelp(this); }
