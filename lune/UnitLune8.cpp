#include "lune/UnitLune8.h"

#include "lune/UnitLune7.h"
#include "lune/UnitLune9.h"

TFormLune8* FormLune8 = nullptr;

TFormLune8::TFormLune8()
    : TModulePage({ .caption = QStringLiteral("Lune_8"), .counter = QStringLiteral("8/9"), .previous = PageRef<FormLune7>, .next = PageRef<FormLune9> })
{
}
