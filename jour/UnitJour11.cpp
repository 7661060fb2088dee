#include "jour/UnitJour11.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "jour/UnitJour10.h"

TFormJour11* FormJour11 = nullptr;

TFormJour11::TFormJour11()
    : TForm(QStringLiteral("Jour_11"))
{
    ButtonPreced = NavButton(this, nbPreced, on(&TFormJour11::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormJour11::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormJour11::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("11/11"));
}

void TFormJour11::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormJour11::ButtonPrecedClick() { GoBack(this, FormJour10); }

void TFormJour11::ButtonMenuClick() { GoToMenu(this); }

void TFormJour11::ButtonAideClick() { OpenHelp(this); }
