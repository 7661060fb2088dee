#include "lune/UnitLune3.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune2.h"
#include "lune/UnitLune4.h"

TFormLune3* FormLune3 = nullptr;

TFormLune3::TFormLune3()
    : TForm(QStringLiteral("Lune_3"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune3::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune3::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune3::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune3::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("3/9"));
}

void TFormLune3::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune3::ButtonSuiteClick() { GoForward(this, FormLune4); }

void TFormLune3::ButtonPrecedClick() { GoBack(this, FormLune2); }

void TFormLune3::ButtonMenuClick() { GoToMenu(this); }

void TFormLune3::ButtonAideClick() { OpenHelp(this); }
