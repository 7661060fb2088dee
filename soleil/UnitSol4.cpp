#include "soleil/UnitSol4.h"

#include "soleil/UnitSol3.h"
#include "soleil/UnitSol5.h"

TFormSol4* FormSol4 = nullptr;

TFormSol4::TFormSol4()
    : TModulePage({ .caption = QStringLiteral("SOLEIL_4"), .counter = QStringLiteral("4/10"), .previous = PageRef<FormSol3>, .next = PageRef<FormSol5> })
{
}
