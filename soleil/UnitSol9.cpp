#include "soleil/UnitSol9.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol10.h"
#include "soleil/UnitSol8.h"

TFormSol9* FormSol9 = nullptr;

TFormSol9::TFormSol9()
    : TForm(QStringLiteral("Soleil_9"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol9::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol9::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol9::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol9::ButtonAideClick));
    Label2 = CounterLabel(this, QStringLiteral("9/10"));
}

void TFormSol9::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol9::ButtonSuiteClick() { GoForward(this, FormSol10); }

void TFormSol9::ButtonPrecedClick() { GoBack(this, FormSol8); }

void TFormSol9::ButtonMenuClick() { GoToMenu(this); }

void TFormSol9::ButtonAideClick() { OpenHelp(this); }
