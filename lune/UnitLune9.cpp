#include "lune/UnitLune9.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "lune/UnitLune8.h"

TFormLune9* FormLune9 = nullptr;

TFormLune9::TFormLune9()
    : TForm(QStringLiteral("Lune_9"))
{
    ButtonPreced = NavButton(this, nbPreced, on(&TFormLune9::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormLune9::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormLune9::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("9/9"));
}

void TFormLune9::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
    ButtonMenu->setFocus();
}

void TFormLune9::ButtonPrecedClick() { GoBack(this, FormLune8); }

void TFormLune9::ButtonMenuClick() { GoToMenu(this); }

void TFormLune9::ButtonAideClick() { OpenHelp(this); }
