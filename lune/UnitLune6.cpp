#include "lune/UnitLune6.h"

#include "lune/UnitLune5.h"
#include "lune/UnitLune7.h"

TFormLune6* FormLune6 = nullptr;

TFormLune6::TFormLune6()
    : TModulePage({ .caption = QStringLiteral("Lune_6"), .counter = QStringLiteral("6/9"), .previous = PageRef<FormLune5>, .next = PageRef<FormLune7> })
{
}
