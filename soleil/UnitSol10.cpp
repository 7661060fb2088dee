#include "soleil/UnitSol10.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol9.h"

TFormSol10* FormSol10 = nullptr;

TFormSol10::TFormSol10()
    : TForm(QStringLiteral("Soleil_10"))
{
    ButtonPreced = NavButton(this, nbPreced, on(&TFormSol10::ButtonPrecedClick));
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol10::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol10::ButtonAideClick));
    Label8 = CounterLabel(this, QStringLiteral("10/10"));
}

void TFormSol10::FormShow()
{
    ButtonPreced->setEnabled(!Retour);
}

void TFormSol10::ButtonPrecedClick() { GoBack(this, FormSol9); }

void TFormSol10::ButtonMenuClick() { GoToMenu(this); }

void TFormSol10::ButtonAideClick() { OpenHelp(this); }
