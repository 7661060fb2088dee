#include "lune/UnitLune6.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune5.h"
#include "lune/UnitLune7.h"

TFormLune6* FormLune6 = nullptr;

TFormLune6::TFormLune6()
    : TForm(QStringLiteral("Lune_6"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune6::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune6::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune6::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune6::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("6/9"));
}

void TFormLune6::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune6::ButtonSuiteClick() { GoForward(this, FormLune7); }

void TFormLune6::ButtonPrecedClick() { GoBack(this, FormLune5); }

void TFormLune6::ButtonMenuClick() { GoToMenu(this); }

void TFormLune6::ButtonAideClick() { OpenHelp(this); }
