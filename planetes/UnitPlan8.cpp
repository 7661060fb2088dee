#include "planetes/UnitPlan8.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan7.h"
#include "planetes/UnitPlan9.h"

TFormPlan8* FormPlan8 = nullptr;

TFormPlan8::TFormPlan8()
    : TForm(QStringLiteral("Planète_8"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan8::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan8::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan8::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan8::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("8/9"));
}

void TFormPlan8::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
    ButtonSuite->setEnabled(true);
    ButtonSuite->setFocus();
}

void TFormPlan8::ButtonSuiteClick() { GoForward(this, FormPlan9); }

void TFormPlan8::ButtonPrecedClick() { GoBack(this, FormPlan7); }

void TFormPlan8::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan8::ButtonAideClick() { OpenHelp(this); }
