#include "soleil/UnitSol7.h"

#include "soleil/UnitSol6.h"
#include "soleil/UnitSol8.h"

TFormSol7* FormSol7 = nullptr;

TFormSol7::TFormSol7()
    : TModulePage({ .caption = QStringLiteral("Soleil_7"), .counter = QStringLiteral("7/10"), .previous = PageRef<FormSol6>, .next = PageRef<FormSol8> })
{
}
