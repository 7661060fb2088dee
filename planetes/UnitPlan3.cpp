#include "planetes/UnitPlan3.h"

#include "planetes/UnitPlan2.h"
#include "planetes/UnitPlan4.h"

TFormPlan3* FormPlan3 = nullptr;

TFormPlan3::TFormPlan3()
    : TModulePage({ .caption = QStringLiteral("planète_3"), .counter = QStringLiteral("3/9"), .previous = PageRef<FormPlan2>, .next = PageRef<FormPlan4> })
{
}
