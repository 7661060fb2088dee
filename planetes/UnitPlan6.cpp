#include "planetes/UnitPlan6.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan5.h"
#include "planetes/UnitPlan7.h"

TFormPlan6* FormPlan6 = nullptr;

TFormPlan6::TFormPlan6()
    : TForm(QStringLiteral("Planète_6"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan6::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan6::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan6::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan6::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("6/9"));
}

void TFormPlan6::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan6::ButtonSuiteClick() { GoForward(this, FormPlan7); }

void TFormPlan6::ButtonPrecedClick() { GoBack(this, FormPlan5); }

void TFormPlan6::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan6::ButtonAideClick() { OpenHelp(this); }
