#include "jour/UnitJour8.h"

#include "jour/UnitJour7.h"
#include "jour/UnitJour9.h"

TFormJour8* FormJour8 = nullptr;

TFormJour8::TFormJour8()
    : TModulePage({ .caption = QStringLiteral("Jour_8"), .counter = QStringLiteral("8/11"), .previous = PageRef<FormJour7>, .next = PageRef<FormJour9> })
{
}
