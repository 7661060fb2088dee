#include "planetes/UnitPlan4.h"

#include "planetes/UnitPlan3.h"
#include "planetes/UnitPlan5.h"

TFormPlan4* FormPlan4 = nullptr;

TFormPlan4::TFormPlan4()
    : TModulePage({ .caption = QStringLiteral("Planète_4"), .counter = QStringLiteral("4/9"), .previous = PageRef<FormPlan3>, .next = PageRef<FormPlan5> })
{
}
