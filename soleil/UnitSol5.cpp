#include "soleil/UnitSol5.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol4.h"
#include "soleil/UnitSol6.h"

TFormSol5* FormSol5 = nullptr;

TFormSol5::TFormSol5()
    : TForm(QStringLiteral("Soleil_5"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol5::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol5::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol5::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol5::ButtonAideClick));
    Label3 = CounterLabel(this, QStringLiteral("5/10"));
}

void TFormSol5::FormShow()
{
    Randomize();
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol5::ButtonSuiteClick() { GoForward(this, FormSol6); }

void TFormSol5::ButtonPrecedClick() { GoBack(this, FormSol4); }

void TFormSol5::ButtonMenuClick() { GoToMenu(this); }

void TFormSol5::ButtonAideClick() { OpenHelp(this); }
