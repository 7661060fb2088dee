#include "jour/UnitJour3.h"

#include "jour/UnitJour2.h"
#include "jour/UnitJour4.h"

TFormJour3* FormJour3 = nullptr;

TFormJour3::TFormJour3()
    : TModulePage({ .caption = QStringLiteral("Jour_3"), .counter = QStringLiteral("3/11"), .previous = PageRef<FormJour2>, .next = PageRef<FormJour4> })
{
}
