#include "planetes/UnitPlan7.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan6.h"
#include "planetes/UnitPlan8.h"

TFormPlan7* FormPlan7 = nullptr;

TFormPlan7::TFormPlan7()
    : TForm(QStringLiteral("Planète_7"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan7::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan7::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan7::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan7::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("7/9"));
}

void TFormPlan7::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan7::ButtonSuiteClick() { GoForward(this, FormPlan8); }

void TFormPlan7::ButtonPrecedClick() { GoBack(this, FormPlan6); }

void TFormPlan7::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan7::ButtonAideClick() { OpenHelp(this); }
