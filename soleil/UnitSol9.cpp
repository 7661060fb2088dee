#include "soleil/UnitSol9.h"

#include "soleil/UnitSol10.h"
#include "soleil/UnitSol8.h"

TFormSol9* FormSol9 = nullptr;

TFormSol9::TFormSol9()
    : TModulePage({ .caption = QStringLiteral("Soleil_9"), .counter = QStringLiteral("9/10"), .previous = PageRef<FormSol8>, .next = PageRef<FormSol10> })
{
}
