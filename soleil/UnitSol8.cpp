#include "soleil/UnitSol8.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol7.h"
#include "soleil/UnitSol9.h"

TFormSol8* FormSol8 = nullptr;

TFormSol8::TFormSol8()
    : TForm(QStringLiteral("Soleil_8"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol8::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol8::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol8::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol8::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("8/10"));
}

void TFormSol8::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol8::ButtonSuiteClick() { GoForward(this, FormSol9); }

void TFormSol8::ButtonPrecedClick() { GoBack(this, FormSol7); }

void TFormSol8::ButtonMenuClick() { GoToMenu(this); }

void TFormSol8::ButtonAideClick() { OpenHelp(this); }
