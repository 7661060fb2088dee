#include "jour/UnitJour10.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour11.h"
#include "jour/UnitJour9.h"

TFormJour10* FormJour10 = nullptr;

TFormJour10::TFormJour10()
    : TForm(QStringLiteral("Jour_10"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormJour10::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour10::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour10::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour10::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("10/11"));
}

void TFormJour10::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour10::ButtonSuiteClick() { GoForward(this, FormJour11); }

void TFormJour10::ButtonPrecedClick() { GoBack(this, FormJour9); }

void TFormJour10::ButtonMenuClick() { GoToMenu(this); }

void TFormJour10::ButtonAideClick() { OpenHelp(this); }
