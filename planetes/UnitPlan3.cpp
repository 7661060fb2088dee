#include "planetes/UnitPlan3.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan2.h"
#include "planetes/UnitPlan4.h"

TFormPlan3* FormPlan3 = nullptr;

TFormPlan3::TFormPlan3()
    : TForm(QStringLiteral("planète_3"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan3::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan3::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan3::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan3::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("3/9"));
}

void TFormPlan3::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan3::ButtonSuiteClick() { GoForward(this, FormPlan4); }

void TFormPlan3::ButtonPrecedClick() { GoBack(this, FormPlan2); }

void TFormPlan3::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan3::ButtonAideClick() { OpenHelp(this); }
