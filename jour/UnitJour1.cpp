#include "jour/UnitJour1.h"

#include "shell/Course.h"
#include "jour/UnitJour2.h"

TFormJour1* FormJour1 = nullptr;

TFormJour1::TFormJour1()
    : TModulePage({ .caption = QStringLiteral("Jour_1"), .counter = QStringLiteral("1/11"), .next = PageRef<FormJour2> })
{
    Memo2 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModule);
}
