#include "Application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

TApplication* Application = nullptr;

namespace {

// Fusion, with the marks of radio items and check boxes sized to the page's text and the
// narrow gap before their text that the layouts were drawn with, at any scale.
class TCourseStyle : public QProxyStyle {
public:
    TCourseStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        qreal px = widget ? widget->font().pixelSize() : -1;
        if (px > 0) {
            switch (metric) {
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
                return std::max(2, int(px / 4));
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
                return std::max(9, int(px * 13 / 16));
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
{
    if (!qApp)
        app_ = std::make_unique<QApplication>(argc, argv);
    Application = this;
}

namespace {
int noArgc = 0;
}

TApplication::TApplication()
    : TApplication(noArgc, nullptr)
{
}

TApplication::~TApplication()
{
    // The course window takes its pages with it; each leaves the lists and clears its global.
    TPageWindow::destroyCourse();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setApplicationName(QStringLiteral("velundra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velundra"));
    QApplication::setDesktopFileName(QStringLiteral("org.velundra.Velundra"));
    // One look on every desktop, so that the pages come out as they were laid out.
    QApplication::setStyle(new TCourseStyle);
    // Qt's own texts (the buttons of its dialogs) in French, like the course.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* qtFrench = new QTranslator(qApp);
    if (qtFrench->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtFrench);
}

void TApplication::adopt(TForm* form, std::function<void()> clearGlobal)
{
    forms_.push_back(form);
    clearGlobals_.push_back(std::move(clearGlobal));
    form->created();
}

void TApplication::forget(TForm* form)
{
    for (size_t i = 0; i < forms_.size(); ++i) {
        if (forms_[i] == form) {
            forms_.erase(forms_.begin() + std::ptrdiff_t(i));
            auto clear = std::move(clearGlobals_[i]);
            clearGlobals_.erase(clearGlobals_.begin() + std::ptrdiff_t(i));
            if (clear)
                clear();
            return;
        }
    }
}

void TApplication::showMainForm()
{
    TPageWindow* window = TPageWindow::course();
    window->showOnWholeScreen();
    if (TForm* main = MainForm())
        main->Show();
}

int TApplication::Run()
{
    showMainForm();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}
