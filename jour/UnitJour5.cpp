#include "jour/UnitJour5.h"

#include "jour/UnitJour4.h"
#include "jour/UnitJour6.h"

TFormJour5* FormJour5 = nullptr;

TFormJour5::TFormJour5()
    : TModulePage({ .caption = QStringLiteral("Jour_5"), .counter = QStringLiteral("5/11"), .previous = PageRef<FormJour4>, .next = PageRef<FormJour6> })
{
}
