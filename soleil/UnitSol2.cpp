#include "soleil/UnitSol2.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol1.h"
#include "soleil/UnitSol3.h"

TFormSol2* FormSol2 = nullptr;

TFormSol2::TFormSol2()
    : TForm(QStringLiteral("SOLEIL_2"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol2::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol2::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol2::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol2::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("2/10"));
}

void TFormSol2::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol2::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormSol3);
}

void TFormSol2::ButtonPrecedClick()
{
    Retour = true;
    GoToPage(this, FormSol1);
}

void TFormSol2::ButtonMenuClick() { GoToMenu(this); }

void TFormSol2::ButtonAideClick() { OpenHelp(this); }
