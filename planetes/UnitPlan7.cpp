#include "planetes/UnitPlan7.h"

#include "planetes/UnitPlan6.h"
#include "planetes/UnitPlan8.h"

TFormPlan7* FormPlan7 = nullptr;

TFormPlan7::TFormPlan7()
    : TModulePage({ .caption = QStringLiteral("Planète_7"), .counter = QStringLiteral("7/9"), .previous = PageRef<FormPlan6>, .next = PageRef<FormPlan8> })
{
}
