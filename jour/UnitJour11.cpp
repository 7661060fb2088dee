#include "jour/UnitJour11.h"

#include "jour/UnitJour10.h"

TFormJour11* FormJour11 = nullptr;

TFormJour11::TFormJour11()
    : TModulePage({ .caption = QStringLiteral("Jour_11"), .counter = QStringLiteral("11/11"), .previous = PageRef<FormJour10> })
{
}
