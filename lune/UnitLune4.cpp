#include "lune/UnitLune4.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune3.h"
#include "lune/UnitLune5.h"

TFormLune4* FormLune4 = nullptr;

TFormLune4::TFormLune4()
    : TForm(QStringLiteral("Lune_4"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune4::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune4::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune4::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune4::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("4/9"));
}

void TFormLune4::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune4::ButtonSuiteClick() { GoForward(this, FormLune5); }

void TFormLune4::ButtonPrecedClick() { GoBack(this, FormLune3); }

void TFormLune4::ButtonMenuClick() { GoToMenu(this); }

void TFormLune4::ButtonAideClick() { OpenHelp(this); }
