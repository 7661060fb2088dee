#include "soleil/UnitSol8.h"

#include "soleil/UnitSol7.h"
#include "soleil/UnitSol9.h"

TFormSol8* FormSol8 = nullptr;

TFormSol8::TFormSol8()
    : TModulePage({ .caption = QStringLiteral("Soleil_8"), .counter = QStringLiteral("8/10"), .previous = PageRef<FormSol7>, .next = PageRef<FormSol9> })
{
}
