#include "soleil/UnitSol7.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol6.h"
#include "soleil/UnitSol8.h"

TFormSol7* FormSol7 = nullptr;

TFormSol7::TFormSol7()
    : TForm(QStringLiteral("Soleil_7"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol7::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol7::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol7::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol7::ButtonAideClick));
    Label7 = CounterLabel(this, QStringLiteral("7/10"));
}

void TFormSol7::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol7::ButtonSuiteClick() { GoForward(this, FormSol8); }

void TFormSol7::ButtonPrecedClick() { GoBack(this, FormSol6); }

void TFormSol7::ButtonMenuClick() { GoToMenu(this); }

void TFormSol7::ButtonAideClick() { OpenHelp(this); }
