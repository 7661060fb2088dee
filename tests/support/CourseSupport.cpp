#include "CourseSupport.h"

#include "shell/Course.h"

std::unique_ptr<TApplication> StartCourse()
{
    auto app = std::make_unique<TApplication>();
    Application->Initialize();
    CreateCourse();
    app->showMainForm();
    return app;
}

TButton* NavButtonOf(TForm* page, const char* caption)
{
    for (TControl* c : page->controls()) {
        auto* b = dynamic_cast<TButton*>(c);
        if (b && b->caption() == QLatin1String(caption) && b->bounds().y() == 496)
            return b;
    }
    return nullptr;
}

QString CounterOf(TForm* page)
{
    for (TControl* c : page->controls()) {
        auto* l = dynamic_cast<TLabel*>(c);
        if (l && l->bounds().topLeft() == QPoint(750, 520))
            return l->caption();
    }
    return QString();
}
