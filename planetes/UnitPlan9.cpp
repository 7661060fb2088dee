#include "planetes/UnitPlan9.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan8.h"

TFormPlan9* FormPlan9 = nullptr;

TFormPlan9::TFormPlan9()
    : TForm(QStringLiteral("Planète_9"))
{
    ButtonPreced = NavButton(this, nbPreced, on(&TFormPlan9::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan9::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan9::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("9/9"));
}

void TFormPlan9::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormPlan9::ButtonPrecedClick() { GoBack(this, FormPlan8); }

void TFormPlan9::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan9::ButtonAideClick() { OpenHelp(this); }
