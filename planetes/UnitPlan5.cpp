#include "planetes/UnitPlan5.h"

#include "planetes/UnitPlan4.h"
#include "planetes/UnitPlan6.h"

TFormPlan5* FormPlan5 = nullptr;

TFormPlan5::TFormPlan5()
    : TModulePage({ .caption = QStringLiteral("planète_5"), .counter = QStringLiteral("5/9"), .previous = PageRef<FormPlan4>, .next = PageRef<FormPlan6> })
{
}
