#include "soleil/UnitSol10.h"

#include "soleil/UnitSol9.h"

TFormSol10* FormSol10 = nullptr;

TFormSol10::TFormSol10()
    : TModulePage({ .caption = QStringLiteral("Soleil_10"), .counter = QStringLiteral("10/10"), .previous = PageRef<FormSol9> })
{
}
