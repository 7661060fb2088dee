#include "planetes/UnitPlan8.h"

#include "planetes/UnitPlan7.h"
#include "planetes/UnitPlan9.h"

TFormPlan8* FormPlan8 = nullptr;

TFormPlan8::TFormPlan8()
    : TModulePage({ .caption = QStringLiteral("Planète_8"), .counter = QStringLiteral("8/9"), .previous = PageRef<FormPlan7>, .next = PageRef<FormPlan9> })
{
}

void TFormPlan8::FormShow()
{
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
