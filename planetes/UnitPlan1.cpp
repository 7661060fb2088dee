#include "planetes/UnitPlan1.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan2.h"

TFormPlan1* FormPlan1 = nullptr;

TFormPlan1::TFormPlan1()
    : TForm(QStringLiteral("planète_1"))
{
    Memo4 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModuleTwoEmptyLines);
    ButtonSuite = NavButton(this, nbSuite, on(&TFormPlan1::ButtonSuiteClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormPlan1::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormPlan1::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("1/9"));
}

void TFormPlan1::FormShow()
{
}

void TFormPlan1::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormPlan2);
}

void TFormPlan1::ButtonMenuClick() { GoToMenu(this); }

void TFormPlan1::ButtonAideClick() { OpenHelp(this); }
