#include "jour/UnitJour4.h"

#include "jour/UnitJour3.h"
#include "jour/UnitJour5.h"

TFormJour4* FormJour4 = nullptr;

TFormJour4::TFormJour4()
    : TModulePage({ .caption = QStringLiteral("Jour_4"), .counter = QStringLiteral("4/11"), .previous = PageRef<FormJour3>, .next = PageRef<FormJour5> })
{
}
