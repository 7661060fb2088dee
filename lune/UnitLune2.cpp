#include "lune/UnitLune2.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune1.h"
#include "lune/UnitLune3.h"

TFormLune2* FormLune2 = nullptr;

TFormLune2::TFormLune2()
    : TForm(QStringLiteral("Lune_2"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune2::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune2::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune2::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune2::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("2/9"));
}

void TFormLune2::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune2::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormLune3);
}

void TFormLune2::ButtonPrecedClick()
{
    Retour = true;
    GoToPage(this, FormLune1);
}

void TFormLune2::ButtonMenuClick() { GoToMenu(this); }

void TFormLune2::ButtonAideClick() { OpenHelp(this); }
