#include "lune/UnitLune5.h"

#include "lune/UnitLune4.h"
#include "lune/UnitLune6.h"

TFormLune5* FormLune5 = nullptr;

TFormLune5::TFormLune5()
    : TModulePage({ .caption = QStringLiteral("Lune_5"), .counter = QStringLiteral("5/9"), .previous = PageRef<FormLune4>, .next = PageRef<FormLune6> })
{
}
