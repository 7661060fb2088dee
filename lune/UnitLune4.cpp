#include "lune/UnitLune4.h"

#include "lune/UnitLune3.h"
#include "lune/UnitLune5.h"

TFormLune4* FormLune4 = nullptr;

TFormLune4::TFormLune4()
    : TModulePage({ .caption = QStringLiteral("Lune_4"), .counter = QStringLiteral("4/9"), .previous = PageRef<FormLune3>, .next = PageRef<FormLune5> })
{
}
