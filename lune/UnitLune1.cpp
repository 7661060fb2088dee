#include "lune/UnitLune1.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune2.h"

TFormLune1* FormLune1 = nullptr;

TFormLune1::TFormLune1()
    : TForm(QStringLiteral("Lune_1"))
{
    Memo1 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModuleTwoEmptyLines);
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune1::ButtonSuiteClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune1::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune1::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("1/9"));
}

void TFormLune1::FormShow()
{
}

void TFormLune1::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormLune2);
}

void TFormLune1::ButtonMenuClick() { GoToMenu(this); }

void TFormLune1::ButtonAideClick() { OpenHelp(this); }
