#include "planetes/UnitPlan9.h"

#include "planetes/UnitPlan8.h"

TFormPlan9* FormPlan9 = nullptr;

TFormPlan9::TFormPlan9()
    : TModulePage({ .caption = QStringLiteral("Planète_9"), .counter = QStringLiteral("9/9"), .previous = PageRef<FormPlan8> })
{
}
