#include "jour/UnitJour8.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour7.h"
#include "jour/UnitJour9.h"

TFormJour8* FormJour8 = nullptr;

TFormJour8::TFormJour8()
    : TForm(QStringLiteral("Jour_8"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour8::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour8::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour8::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour8::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("8/11"));
}

void TFormJour8::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour8::ButtonSuiteClick() { GoForward(this, FormJour9); }

void TFormJour8::ButtonPrecedClick() { GoBack(this, FormJour7); }

void TFormJour8::ButtonMenuClick() { GoToMenu(this); }

void TFormJour8::ButtonAideClick() { OpenHelp(this); }
