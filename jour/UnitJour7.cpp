#include "jour/UnitJour7.h"

#include "jour/UnitJour6.h"
#include "jour/UnitJour8.h"

TFormJour7* FormJour7 = nullptr;

TFormJour7::TFormJour7()
    : TModulePage({ .caption = QStringLiteral("Jour_7"), .counter = QStringLiteral("7/11"), .previous = PageRef<FormJour6>, .next = PageRef<FormJour8> })
{
}
