#include "soleil/UnitSol3.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol2.h"
#include "soleil/UnitSol4.h"

TFormSol3* FormSol3 = nullptr;

TFormSol3::TFormSol3()
    : TForm(QStringLiteral("Soleil_3"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol3::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol3::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol3::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol3::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("3/10"));
}

void TFormSol3::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol3::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormSol4);
}

void TFormSol3::ButtonPrecedClick()
{
    Retour = true;
    GoToPage(this, FormSol2);
}

void TFormSol3::ButtonMenuClick() { GoToMenu(this); }

void TFormSol3::ButtonAideClick() { OpenHelp(this); }
