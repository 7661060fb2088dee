#include "planetes/UnitPlan2.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan1.h"
#include "planetes/UnitPlan3.h"

TFormPlan2* FormPlan2 = nullptr;

TFormPlan2::TFormPlan2()
    : TForm(QStringLiteral("Planète_2"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan2::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan2::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan2::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan2::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("2/9"));
}

void TFormPlan2::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan2::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormPlan3);
}

void TFormPlan2::ButtonPrecedClick()
{
    Retour = true;
    GoToPage(this, FormPlan1);
}

void TFormPlan2::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan2::ButtonAideClick() { OpenHelp(this); }
