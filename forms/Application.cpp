#include "Application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QLocale>
#include <QStyleFactory>
#include <QPixmapCache>
#include <QTimer>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
#ifdef __GLIBC__
    // Page canvases, pictures and back buffers are large blocks that come and go as pages are
    // shown and hidden and the window changes size: they are kept out of the heap, so that the
    // memory goes back to the system when they do. (glibc would otherwise raise this threshold
    // after the first such block is freed, and keep the next ones in a heap that does not
    // shrink.)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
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
    // The style keeps the pixmaps of its buttons and frames for every size it has drawn; the
    // window's size changes rarely, so a small cache is enough.
    QPixmapCache::setCacheLimit(2048);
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

void TApplication::createPending()
{
    std::vector<std::function<void()>> pending;
    pending.swap(pending_);
    for (const auto& create : pending)
        create();
}

namespace {

// Watches the start-up: once the main page has been painted for the first time, the pages
// still waiting are built (or the program ends there, for the benchmark that times whole
// start-ups with VELUNDRA_QUIT_AFTER_FIRST_FRAME=1); a key or a click before then builds them
// first, so that no handler ever meets a page that is not there.
class TStartUp : public QObject {
public:
    explicit TStartUp(TApplication* app)
        : app_(app)
        , quit_(qEnvironmentVariableIntValue("VELUNDRA_QUIT_AFTER_FIRST_FRAME") == 1)
    {
        app_->MainForm()->installEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Paint:
            if (watched == app_->MainForm() && !painted_) {
                painted_ = true;
                QTimer::singleShot(0, this, [this] {
                    if (quit_)
                        QCoreApplication::quit();
                    else
                        done();
                });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            done();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void done()
    {
        if (finished_)
            return;
        finished_ = true;
        qApp->removeEventFilter(this);
        app_->createPending();
        deleteLater();
    }

    TApplication* app_;
    bool quit_;
    bool painted_ = false;
    bool finished_ = false;
};

} // namespace

int TApplication::Run()
{
    if (MainForm() && (!pending_.empty() || qEnvironmentVariableIntValue("VELUNDRA_QUIT_AFTER_FIRST_FRAME") == 1))
        new TStartUp(this);
    showMainForm();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}
