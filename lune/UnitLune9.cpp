#include "lune/UnitLune9.h"

#include "lune/UnitLune8.h"

TFormLune9* FormLune9 = nullptr;

TFormLune9::TFormLune9()
    : TModulePage({ .caption = QStringLiteral("Lune_9"), .counter = QStringLiteral("9/9"), .previous = PageRef<FormLune8> })
{
}

void TFormLune9::FormShow()
{
    ButtonMenu->SetFocus();
}
