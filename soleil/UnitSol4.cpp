#include "soleil/UnitSol4.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol3.h"
#include "soleil/UnitSol5.h"

TFormSol4* FormSol4 = nullptr;

TFormSol4::TFormSol4()
    : TForm(QStringLiteral("SOLEIL_4"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol4::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol4::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol4::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol4::ButtonAideClick));
    Label3 = CounterLabel(this, QStringLiteral("4/10"));
}

void TFormSol4::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol4::ButtonSuiteClick() { GoForward(this, FormSol5); }

void TFormSol4::ButtonPrecedClick() { GoBack(this, FormSol3); }

void TFormSol4::ButtonMenuClick() { GoToMenu(this); }

void TFormSol4::ButtonAideClick() { OpenHelp(this); }
