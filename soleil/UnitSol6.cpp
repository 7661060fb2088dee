#include "soleil/UnitSol6.h"

#include "forms/RunTime.h"
#include "soleil/UnitSol5.h"
#include "soleil/UnitSol7.h"

TFormSol6* FormSol6 = nullptr;

TFormSol6::TFormSol6()
    : TModulePage({ .caption = QStringLiteral("Soleil_6"), .counter = QStringLiteral("6/10"), .previous = PageRef<FormSol5>, .next = PageRef<FormSol7> })
{
}

void TFormSol6::FormShow()
{
    Randomize();
}
