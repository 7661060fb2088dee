#include "lune/UnitLune3.h"

#include "lune/UnitLune2.h"
#include "lune/UnitLune4.h"

TFormLune3* FormLune3 = nullptr;

TFormLune3::TFormLune3()
    : TModulePage({ .caption = QStringLiteral("Lune_3"), .counter = QStringLiteral("3/9"), .previous = PageRef<FormLune2>, .next = PageRef<FormLune4> })
{
}
