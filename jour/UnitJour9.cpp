#include "jour/UnitJour9.h"

#include "jour/UnitJour10.h"
#include "jour/UnitJour8.h"

TFormJour9* FormJour9 = nullptr;

TFormJour9::TFormJour9()
    : TModulePage({ .caption = QStringLiteral("Jour_9"), .counter = QStringLiteral("9/11"), .previous = PageRef<FormJour8>, .next = PageRef<FormJour10> })
{
}
