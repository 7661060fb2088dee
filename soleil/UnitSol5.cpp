#include "soleil/UnitSol5.h"

#include "forms/RunTime.h"
#include "soleil/UnitSol4.h"
#include "soleil/UnitSol6.h"

TFormSol5* FormSol5 = nullptr;

TFormSol5::TFormSol5()
    : TModulePage({ .caption = QStringLiteral("Soleil_5"), .counter = QStringLiteral("5/10"), .previous = PageRef<FormSol4>, .next = PageRef<FormSol6> })
{
}

void TFormSol5::FormShow()
{
    Randomize();
}
