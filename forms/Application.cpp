#include "Application.h"
#include "AccessibleText.h"
#include "CourseStyle.h"
#include "StartUp.h"
#include "fast/HeadStart.h"
#include "fast/Tuning.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TApplication* Application = nullptr;

void TApplication::forgetStyleCopies()
{
    if (auto* style = dynamic_cast<TCourseStyle*>(QApplication::style()))
        style->forgetMarks();
}

int TApplication::keptStyleCopies()
{
    auto* style = dynamic_cast<TCourseStyle*>(QApplication::style());
    return style ? style->keptMarks() : 0;
}

TApplication::TApplication(int& argc, char** argv)
{
#ifdef __GLIBC__
    if (Tuning::enabled()) {
    // Page canvases, pictures and back buffers are large blocks that come and go as pages are
    // shown and hidden and the window changes size: they are kept out of the heap, so that the
    // memory goes back to the system when they do. (glibc would otherwise raise this threshold
    // after the first such block is freed, and keep the next ones in a heap that does not
    // shrink.)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    // The course's other threads are the start-up's helpers and the ones Qt spreads large
    // drawing over, which allocate next to nothing. glibc would give each its own heap (up to
    // eight per core), and each stays resident after the helper ends; they share three heaps
    // instead. Three, not two: the start-up's two first helpers, one reading the font
    // configuration (thousands of small blocks), then take a heap each. With two, one of them
    // shared the main thread's, and the two threads waited on each other's every allocation
    // while the application object was made (about 1.5 ms of the start-up).
    mallopt(M_ARENA_MAX, 3);
    }
#endif
    if (!qApp) {
        // While Qt connects to the display, helpers read the font configuration and make the
        // first page's pixels.
        if (Tuning::enabled())
            HeadStart::begin();
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    HeadStart::applicationMade();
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
    HeadStart::end();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setApplicationName(QStringLiteral("velundra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velundra"));
    QApplication::setDesktopFileName(QStringLiteral("org.velundra.Velundra"));
    installAccessibleText();
    // One look on every desktop, so that the pages come out as they were laid out.
    QApplication::setStyle(new TCourseStyle);
    // Qt's pixmap cache keeps nothing. Qt 6.4 forgets a name in it only when the name is looked
    // up again, not when its picture falls out or the cache is cleared: each size the window
    // ever took left the names of Fusion's button panels behind for good. What it held is kept
    // elsewhere: the panels by the course style, and the button glyphs' sizes by the glyphs.
    if (Tuning::enabled())
        QPixmapCache::setCacheLimit(0);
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

int TApplication::Run()
{
    if (MainForm() && (!pending_.empty() || qEnvironmentVariableIntValue("VELUNDRA_QUIT_AFTER_FIRST_FRAME") == 1))
        new TStartUp(this);
    showMainForm();
    // Before any event can paint the window or change its size.
    HeadStart::backBufferReady();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}
