#include "jour/UnitJour2.h"

#include "jour/UnitJour1.h"
#include "jour/UnitJour3.h"

TFormJour2* FormJour2 = nullptr;

TFormJour2::TFormJour2()
    : TModulePage({ .caption = QStringLiteral("Jour_2"), .counter = QStringLiteral("2/11"), .previous = PageRef<FormJour1>, .next = PageRef<FormJour3> })
{
}
