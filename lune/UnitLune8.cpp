#include "lune/UnitLune8.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune7.h"
#include "lune/UnitLune9.h"

TFormLune8* FormLune8 = nullptr;

TFormLune8::TFormLune8()
    : TForm(QStringLiteral("Lune_8"))
{
    ButtonSuite = NavButton(this, nbSuite, on(&TFormLune8::ButtonSuiteClick));
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune8::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune8::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune8::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("8/9"));
}

void TFormLune8::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormLune8::ButtonSuiteClick() { GoForward(this, FormLune9); }

void TFormLune8::ButtonPrecedClick() { GoBack(this, FormLune7); }

void TFormLune8::ButtonMenuClick() { GoToMenu(this); }

void TFormLune8::ButtonAideClick() { OpenHelp(this); }
