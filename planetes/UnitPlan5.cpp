#include "planetes/UnitPlan5.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan4.h"
#include "planetes/UnitPlan6.h"

TFormPlan5* FormPlan5 = nullptr;

TFormPlan5::TFormPlan5()
    : TForm(QStringLiteral("planète_5"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan5::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan5::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan5::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan5::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("5/9"));
}

void TFormPlan5::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan5::ButtonSuiteClick() { GoForward(this, FormPlan6); }

void TFormPlan5::ButtonPrecedClick() { GoBack(this, FormPlan4); }

void TFormPlan5::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan5::ButtonAideClick() { OpenHelp(this); }
