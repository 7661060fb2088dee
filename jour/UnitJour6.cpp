#include "jour/UnitJour6.h"

#include "jour/UnitJour5.h"
#include "jour/UnitJour7.h"

TFormJour6* FormJour6 = nullptr;

TFormJour6::TFormJour6()
    : TModulePage({ .caption = QStringLiteral("Jour_6"), .counter = QStringLiteral("6/11"), .previous = PageRef<FormJour5>, .next = PageRef<FormJour7> })
{
}
