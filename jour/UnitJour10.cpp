#include "jour/UnitJour10.h"

#include "jour/UnitJour11.h"
#include "jour/UnitJour9.h"

TFormJour10* FormJour10 = nullptr;

TFormJour10::TFormJour10()
    : TModulePage({ .caption = QStringLiteral("Jour_10"), .counter = QStringLiteral("10/11"), .previous = PageRef<FormJour9>, .next = PageRef<FormJour11> })
{
}
