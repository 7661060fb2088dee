#include "soleil/UnitSol6.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol5.h"
#include "soleil/UnitSol7.h"

TFormSol6* FormSol6 = nullptr;

TFormSol6::TFormSol6()
    : TForm(QStringLiteral("Soleil_6"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol6::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol6::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol6::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol6::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("6/10"));
}

void TFormSol6::FormShow()
{
    Randomize();
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol6::ButtonSuiteClick() { GoForward(this, FormSol7); }

void TFormSol6::ButtonPrecedClick() { GoBack(this, FormSol5); }

void TFormSol6::ButtonMenuClick() { GoToMenu(this); }

void TFormSol6::ButtonAideClick() { OpenHelp(this); }
