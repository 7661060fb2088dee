#include "planetes/UnitPlan6.h"

#include "planetes/UnitPlan5.h"
#include "planetes/UnitPlan7.h"

TFormPlan6* FormPlan6 = nullptr;

TFormPlan6::TFormPlan6()
    : TModulePage({ .caption = QStringLiteral("Planète_6"), .counter = QStringLiteral("6/9"), .previous = PageRef<FormPlan5>, .next = PageRef<FormPlan7> })
{
}
