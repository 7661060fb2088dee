#include "lune/UnitLune7.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune6.h"
#include "lune/UnitLune8.h"

TFormLune7* FormLune7 = nullptr;

TFormLune7::TFormLune7()
    : TForm(QStringLiteral("Lune_7"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune7::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune7::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune7::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune7::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("7/9"));
}

void TFormLune7::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune7::ButtonSuiteClick() { GoForward(this, FormLune8); }

void TFormLune7::ButtonPrecedClick() { GoBack(this, FormLune6); }

void TFormLune7::ButtonMenuClick() { GoToMenu(this); }

void TFormLune7::ButtonAideClick() { OpenHelp(this); }
