#include "lune/UnitLune7.h"

#include "lune/UnitLune6.h"
#include "lune/UnitLune8.h"

TFormLune7* FormLune7 = nullptr;

TFormLune7::TFormLune7()
    : TModulePage({ .caption = QStringLiteral("Lune_7"), .counter = QStringLiteral("7/9"), .previous = PageRef<FormLune6>, .next = PageRef<FormLune8> })
{
}
