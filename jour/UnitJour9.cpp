#include "jour/UnitJour9.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour10.h"
#include "jour/UnitJour8.h"

TFormJour9* FormJour9 = nullptr;

TFormJour9::TFormJour9()
    : TForm(QStringLiteral("Jour_9"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour9::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour9::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour9::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour9::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("9/11"));
}

void TFormJour9::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour9::ButtonSuiteClick() { GoForward(this, FormJour10); }

void TFormJour9::ButtonPrecedClick() { GoBack(this, FormJour8); }

void TFormJour9::ButtonMenuClick() { GoToMenu(this); }

void TFormJour9::ButtonAideClick() { OpenHelp(this); }
