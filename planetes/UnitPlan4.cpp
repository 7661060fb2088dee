#include "planetes/UnitPlan4.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan3.h"
#include "planetes/UnitPlan5.h"

TFormPlan4* FormPlan4 = nullptr;

TFormPlan4::TFormPlan4()
    : TForm(QStringLiteral("Planète_4"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan4::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan4::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan4::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan4::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("4/9"));
}

void TFormPlan4::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan4::ButtonSuiteClick() { GoForward(this, FormPlan5); }

void TFormPlan4::ButtonPrecedClick() { GoBack(this, FormPlan3); }

void TFormPlan4::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan4::ButtonAideClick() { OpenHelp(this); }
