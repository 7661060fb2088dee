#include "soleil/UnitSol1.h"

#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol2.h"

TFormSol1* FormSol1 = nullptr;

TFormSol1::TFormSol1()
    : TForm(QStringLiteral("SOLEIL_1"))
{
    Memo2 = InfoMemo(this, { 24, 24, 753, 97 }, false, ivModule);
    ButtonSuite = NavButton(this, nbSuite, on(&TFormSol1::ButtonSuiteClick));
    // The first page keeps a PRECEDENT button that never shows and does nothing.
    ButtonPreced = NavButton(this, nbPreced, {});
    ButtonPreced->setVisible(false);
    ButtonPreced->setEnabled(false);
    ButtonMenu = NavButton(this, nbMenu, on(&TFormSol1::ButtonMenuClick));
    ButtonAide = NavButton(this, nbAide, on(&TFormSol1::ButtonAideClick));
    Label1 = CounterLabel(this, QStringLiteral("1/10"));
}

void TFormSol1::FormShow()
{
    ButtonSuite->setFocus();
}

void TFormSol1::ButtonSuiteClick()
{
    Retour = false;
    GoToPage(this, FormSol2);
}

void TFormSol1::ButtonMenuClick() { GoToMenu(this); }

void TFormSol1::ButtonAideClick() { OpenHelp(this); }
