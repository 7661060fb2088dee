#include "lune/UnitLune5.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune4.h"
#include "lune/UnitLune6.h"

TFormLune5* FormLune5 = nullptr;

TFormLune5::TFormLune5()
    : TForm(QStringLiteral("Lune_5"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune5::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune5::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune5::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune5::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("5/9"));
}

void TFormLune5::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune5::ButtonSuiteClick() { GoForward(this, FormLune6); }

void TFormLune5::ButtonPrecedClick() { GoBack(this, FormLune4); }

void TFormLune5::ButtonMenuClick() { GoToMenu(this); }

void TFormLune5::ButtonAideClick() { OpenHelp(this); }
