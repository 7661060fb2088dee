// Measures the course: start-up beside a bare Qt window, every animation tick by tick at two
// window sizes, a full repaint of every page, flood fills beside plain fills, resident memory
// after start-up, after every page has been shown, and after a long random pupil.
// Prints one table, then one line per figure: "name value unit", to compare runs.
// Usage: benchmark [--soak N] [--ticks PAGE]
//   --soak N      N random-pupil events for the memory soak; 0 skips it; default 200000
//   --ticks PAGE  only the animations of the pages whose caption contains PAGE, nothing else
//                 (to look at one page's ticks under a profiler)
//   --tick-times  only the animations, reached as in a whole run, each tick's time printed
//                 (a whole run starts three such runs and keeps each tick's lowest time)

#include "forms/Application.h"
#include "shell/Course.h"
#include "shell/ModulePage.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"
#include "tests/support/Monkey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ctime>
#include <vector>

namespace {

struct TFigure {
    QString name;
    double value;
    QString unit;
};

std::vector<TFigure> figures;

// The times of one timer's ticks, in order, in one run of one animation.
struct TTicks {
    QString name;
    int interval = 0;
    std::vector<double> us;
};

std::vector<TTicks> tickRuns;

void record(const QString& name, double value, const QString& unit) { figures.push_back({ name, value, unit }); }

double cpuMicroseconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// The environment the benchmark was started in (with its platform), read before its own
// application is made: every program it times starts in it, as it would from the same shell.
// (The course's start-up may add to its own environment; what it adds must not reach the bare
// window.)
QProcessEnvironment& launchEnvironment()
{
    static QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString slug(QString s)
{
    s = s.trimmed();
    for (QChar& c : s) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    return s;
}

TCourse* course = nullptr;
TForm* shown = nullptr;

void showPage(TForm* page)
{
    if (page == shown)
        return;
    course->goTo(shown, page);
    shown = page;
    page->flushRepaint();
    QCoreApplication::processEvents();
}

// Lets the work a page's first paint leaves for later run out, as the event loop would before
// the pupil's next press.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A page turn as the pupil waits for it: from the press to the first picture of what it
// shows, painted and handed to the screen (the window it is in painted and flushed). The
// lowest of three, each from the same starting state.
double timeTurn(const std::function<void()>& prepare, const std::function<void()>& press, TForm* arriving)
{
    double best = 1e18;
    for (int k = 0; k < 3; ++k) {
        prepare();
        settle();
        QElapsedTimer t;
        t.start();
        press();
        arriving->flushRepaint();
        arriving->pageWindow()->repaint();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

struct TTurn {
    QString name;
    double ms;
};

// Every page turn at the window's size: into each page with SUIVANT (or the menu's button for
// a module's first page) and with PRECEDENT, out of it with MENU, and the help opened over it
// and closed. Each page's slowest turn in and out, and the help's, are recorded.
std::vector<TTurn> measureTurns(const QString& sizeName)
{
    std::vector<TTurn> turns;
    const std::function<void()> menuButtons[] = { [] { FormMenu->Button1Click(); }, [] { FormMenu->Button2Click(); },
        [] { FormMenu->Button3Click(); }, [] { FormMenu->Button4Click(); } };
    const auto note = [&](TForm* page, const char* what, double ms) {
        const QString name = QStringLiteral("turn/%1/%2/%3").arg(sizeName, slug(page->Caption()), QLatin1String(what));
        record(name, ms, QStringLiteral("ms"));
        turns.push_back({ name, ms });
    };
    for (int m = 0; m < TCourse::ModuleCount; ++m) {
        for (int i = 0; i < course->pageCount(m); ++i) {
            auto* page = static_cast<TModulePage*>(course->page(m, i));
            auto* before = static_cast<TModulePage*>(course->page(m, i - 1));
            auto* after = static_cast<TModulePage*>(course->page(m, i + 1));
            double in = timeTurn([&] { showPage(before ? static_cast<TForm*>(before) : FormMenu); },
                [&] {
                    if (before)
                        before->ButtonSuiteClick();
                    else
                        menuButtons[m]();
                    shown = page;
                },
                page);
            if (after) {
                in = std::max(in, timeTurn([&] { showPage(after); },
                                      [&] {
                                          after->ButtonPrecedClick();
                                          shown = page;
                                      },
                                      page));
            }
            note(page, "in", in);
            note(page, "out", timeTurn([&] { showPage(page); },
                                  [&] {
                                      page->ButtonMenuClick();
                                      shown = FormMenu;
                                  },
                                  FormMenu));
            const double open = timeTurn([&] { showPage(page); }, [&] { page->ButtonAideClick(); }, FormAide);
            FormAide->Hide();
            const double close = timeTurn(
                [&] {
                    showPage(page);
                    page->ButtonAideClick();
                },
                [&] { FormAide->Close(); }, page);
            note(page, "help", std::max(open, close));
        }
    }
    showPage(FormMenu);
    return turns;
}

// The buttons that move a page on, as opposed to the navigation row and quitting.
std::vector<TButton*> stepButtons(TForm* page)
{
    std::vector<TButton*> found;
    for (TControl* c : page->controls()) {
        auto* b = dynamic_cast<TButton*>(c);
        if (!b || b->bounds().y() == 496 || !b->Visible() || !b->Enabled())
            continue;
        if (auto* bit = dynamic_cast<TBitBtn*>(b); bit && bit->kind() == bkClose)
            continue;
        found.push_back(b);
    }
    return found;
}

// Reaches each animation of the page as the pupil does, by its start buttons and, when none is
// left, by answering the questions that open the next part (the first item of each choice),
// and fires the ticks of whatever timer runs, one by one, chained animations included, each
// tick followed by bringing what it drew to the screen at the window's scale. An animation
// that never ends is cut at 5,000 ticks.
void measureAnimations(TForm* page, const QString& sizeName, bool keepTimes)
{
    std::vector<TButton*> pressed;
    std::vector<TRadioGroup*> answered;
    const auto timers = page->findChildren<TTimer*>();
    for (int round = 0; round < 16; ++round) {
        QString cause;
        TButton* next = nullptr;
        for (TButton* b : stepButtons(page)) {
            if (std::find(pressed.begin(), pressed.end(), b) == pressed.end()) {
                next = b;
                break;
            }
        }
        if (next) {
            pressed.push_back(next);
            cause = next->caption();
            next->press();
        } else {
            TRadioGroup* group = nullptr;
            for (TControl* c : page->controls()) {
                auto* g = dynamic_cast<TRadioGroup*>(c);
                if (g && g->Visible() && g->Enabled() && g->count() > 0
                    && std::find(answered.begin(), answered.end(), g) == answered.end()) {
                    group = g;
                    break;
                }
            }
            if (!group)
                return;
            answered.push_back(group);
            cause = QStringLiteral("answer%1").arg(answered.size());
            group->choose(0);
        }
        QCoreApplication::processEvents();
        std::vector<std::vector<double>> ticks(timers.size());
        for (;;) {
            int running = -1;
            for (int t = 0; t < int(timers.size()); ++t) {
                if (timers[t]->Enabled() && ticks[size_t(t)].size() < 5000) {
                    running = t;
                    break;
                }
            }
            if (running < 0)
                break;
            TTimer* timer = timers[running];
            double start = cpuMicroseconds();
            timer->fire();
            page->flushRepaint();
            // What the event loop does after a tick: the window paints the areas the tick
            // changed, and only those.
            QCoreApplication::sendPostedEvents(page->window(), QEvent::UpdateRequest);
            ticks[size_t(running)].push_back(cpuMicroseconds() - start);
        }
        for (int t = 0; t < int(timers.size()); ++t) {
            if (ticks[size_t(t)].empty())
                continue;
            // An endless animation left running would tick on under the next measures.
            timers[t]->SetEnabled(false);
            if (keepTimes)
                tickRuns.push_back({ QStringLiteral("tick/%1/%2/%3/timer%4").arg(sizeName, slug(page->Caption()), slug(cause)).arg(t + 1),
                    timers[t]->interval(), std::move(ticks[size_t(t)]) });
        }
    }
}

// The ticks of the same animations in another run: each tick's time becomes the lower of
// the two. The machine slows a tick now and then (another process, an interrupt): the same
// tick is seldom slowed in every run, while a tick slow by its own work is slow in each.
void takeLowerTimes(std::vector<TTicks>& runs, const std::vector<TTicks>& others)
{
    for (TTicks& run : runs) {
        for (const TTicks& other : others) {
            if (other.name != run.name)
                continue;
            for (size_t i = 0; i < std::min(run.us.size(), other.us.size()); ++i)
                run.us[i] = std::min(run.us[i], other.us[i]);
            break;
        }
    }
}

// The animations' ticks, timed in a run of the course in a process of its own started for
// them: each run meets every page's first show and first paint at each size afresh.
std::vector<TTicks> tickTimesOfARun()
{
    std::vector<TTicks> runs;
    QProcess process;
    process.setProcessEnvironment(launchEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--tick-times") });
    if (!process.waitForFinished(30 * 60 * 1000) || process.exitCode() != 0) {
        std::fprintf(stderr, "the run timing the ticks again failed: its times are left out\n");
        return runs;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        TTicks run { QString::fromUtf8(fields[0]), fields[1].toInt(), {} };
        for (qsizetype i = 2; i < fields.size(); ++i)
            run.us.push_back(fields[i].toDouble());
        runs.push_back(std::move(run));
    }
    return runs;
}

// The tick figures, put among the others at `at`.
void recordTicks(const std::vector<TTicks>& runs, std::ptrdiff_t at)
{
    std::vector<TFigure> ticks;
    for (const TTicks& run : runs) {
        const double worst = *std::max_element(run.us.begin(), run.us.end());
        ticks.push_back({ run.name + QStringLiteral("/median"), median(run.us), QStringLiteral("us") });
        ticks.push_back({ run.name + QStringLiteral("/max"), worst, QStringLiteral("us") });
        ticks.push_back({ run.name + QStringLiteral("/max_share_of_interval"), worst / (10.0 * run.interval), QStringLiteral("%") });
        ticks.push_back({ run.name + QStringLiteral("/ticks"), double(run.us.size()), QStringLiteral("ticks") });
    }
    figures.insert(figures.begin() + at, ticks.begin(), ticks.end());
}

} // namespace

// The floor the course's start-up is compared with: a bare Qt program showing one 800x553
// window with a button, ending once the window has been painted.
int bareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Kept on the screen (until ended) while its first picture is looked for there.
    const bool stay = argc > 2 && QByteArray(argv[2]) == "--stay";
    // Full screen, as the course opens: what any window that fills the screen costs.
    const bool fullScreen = argc > 3 && QByteArray(argv[3]) == "--full-screen";
    QWidget bare;
    QPushButton button(QStringLiteral("OK"), &bare);
    bare.resize(800, 553);
    if (stay) {
        // Without a window manager, a window fills the screen only by its own geometry.
        bare.setGeometry(fullScreen ? bare.screen()->geometry() : QRect(0, 0, 800, 553));
        bare.show();
        return app.exec();
    }
    struct TQuit : QObject {
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            // Ended as the course is: the loop stops once this frame is on the screen.
            if (e->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QCoreApplication::exit(0);
            }
            return false;
        }
    } quit;
    bare.installEventFilter(&quit);
    bare.show();
    return app.exec();
}

// Milliseconds from starting the program until it has ended after its first painted frame.
double timeWholeRun(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = launchEnvironment();
    env.insert(QStringLiteral("VELUNDRA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// How long a whole process takes from its start until the screen shows its first picture:
// the pixel at `at` reads `colour`. The process is ended once it is seen; -1 if it never is.
double timeFirstPicture(const QString& program, const QStringList& arguments, QPoint at, QColor colour)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto pixel = [&] { return screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0); };
    QProcess process;
    process.setProcessEnvironment(launchEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double ms = -1;
    while (clock.elapsed() < 10000) {
        if (pixel().rgb() == colour.rgb()) {
            ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished(5000);
    // The next run starts once this one's window has left the screen.
    QElapsedTimer gone;
    gone.start();
    while (gone.elapsed() < 2000 && pixel().rgb() == colour.rgb())
        QThread::msleep(5);
    return ms;
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    launchEnvironment();
    if (argc > 1 && QByteArray(argv[1]) == "--bare-window")
        return bareWindow(argc, argv);
    long soak = 200000;
    QString ticksOf;
    const bool tickTimesOnly = argc > 1 && QByteArray(argv[1]) == "--tick-times";
    // Only the page turns, or only the start-ups, for a quick look or a profiler.
    const bool turnsOnly = argc > 1 && QByteArray(argv[1]) == "--turns";
    const bool startupOnly = argc > 1 && QByteArray(argv[1]) == "--startup";
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--soak")
            soak = std::atol(argv[i + 1]);
        if (QByteArray(argv[i]) == "--ticks")
            ticksOf = QString::fromLocal8Bit(argv[i + 1]);
    }
    const bool everything = ticksOf.isEmpty() && !tickTimesOnly && !turnsOnly && !startupOnly;
    const auto printFigures = [] {
        std::printf("| %-70s | %12s | %-5s |\n", "figure", "value", "unit");
        std::printf("|%s|%s|%s|\n", QByteArray(72, '-').constData(), QByteArray(14, '-').constData(),
            QByteArray(7, '-').constData());
        for (const TFigure& f : figures)
            std::printf("| %-70s | %12.2f | %-5s |\n", qPrintable(f.name), f.value, qPrintable(f.unit));
        std::printf("\n");
        for (const TFigure& f : figures)
            std::printf("%s %.3f %s\n", qPrintable(f.name), f.value, qPrintable(f.unit));
    };

    TApplication app(argc, argv);
    Application->Initialize();

    // Start-up as whole processes, the course beside the bare window, in alternation so that
    // both meet the same machine; the median of fifteen runs each.
    if (everything || startupOnly) {
        const QString self = QCoreApplication::applicationFilePath();
        const QString course = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velundra"));
        std::vector<double> bareRuns, courseRuns;
        for (int i = 0; i < 15; ++i) {
            bareRuns.push_back(timeWholeRun(self, { QStringLiteral("--bare-window") }));
            courseRuns.push_back(timeWholeRun(course, {}));
        }
        const double bareMs = median(bareRuns);
        const double courseMs = median(courseRuns);
        record(QStringLiteral("startup/course_process"), courseMs, QStringLiteral("ms"));
        record(QStringLiteral("startup/bare_window_process"), bareMs, QStringLiteral("ms"));
        record(QStringLiteral("startup/ratio"), courseMs / std::max(bareMs, 0.001), QStringLiteral("x"));
    }

    // On an X server, start-up as the pupil waits for it: until the screen shows the menu's
    // aqua title band (a pixel near its left end, away from the title's letters), beside the
    // bare window until its first pixel shows its window colour; medians of nine runs each,
    // in alternation.
    if ((everything || startupOnly) && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QString self = QCoreApplication::applicationFilePath();
        const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velundra"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const qreal scale = std::min(qreal(screen.width()) / TForm::PageWidth, qreal(screen.height()) / TForm::PageHeight);
        const QPointF page((screen.width() - TForm::PageWidth * scale) / 2, (screen.height() - TForm::PageHeight * scale) / 2);
        const QPoint band = (page + QPointF(10, 12) * scale).toPoint();
        const QColor windowColour = QApplication::palette().color(QPalette::Window);
        std::vector<double> bareRuns, courseRuns, fullRuns;
        for (int i = 0; i < 9; ++i) {
            bareRuns.push_back(timeFirstPicture(self, { QStringLiteral("--bare-window"), QStringLiteral("--stay") },
                QPoint(400, 276), windowColour));
            courseRuns.push_back(timeFirstPicture(program, {}, band, QColor(0, 255, 255)));
            fullRuns.push_back(timeFirstPicture(self,
                { QStringLiteral("--bare-window"), QStringLiteral("--stay"), QStringLiteral("--full-screen") },
                screen.center(), windowColour));
        }
        const double bareMs = median(bareRuns);
        const double courseMs = median(courseRuns);
        record(QStringLiteral("startup/first_picture_course"), courseMs, QStringLiteral("ms"));
        record(QStringLiteral("startup/first_picture_bare_window"), bareMs, QStringLiteral("ms"));
        // The same bare window filling the screen, as the course does: part of the floor.
        const double fullMs = median(fullRuns);
        record(QStringLiteral("startup/first_picture_bare_full_screen"), fullMs, QStringLiteral("ms"));
        record(QStringLiteral("startup/first_picture_ratio"), courseMs / std::max(bareMs, 0.001), QStringLiteral("x"));
        // The course beside that floor, and the floor beside the bare window.
        record(QStringLiteral("startup/first_picture_ratio_to_full_screen"), courseMs / std::max(fullMs, 0.001), QStringLiteral("x"));
        record(QStringLiteral("startup/full_screen_floor_ratio"), fullMs / std::max(bareMs, 0.001), QStringLiteral("x"));
    }
    if (startupOnly) {
        printFigures();
        return 0;
    }

    // Memory beside the bare window's: the bare window is shown in this process first.
    double bareMemory = 0;
    if (everything) {
        QWidget bare;
        QPushButton button(QStringLiteral("OK"), &bare);
        bare.resize(800, 553);
        bare.show();
        QCoreApplication::processEvents();
        bareMemory = residentMegabytes();
    }
    if (everything)
        record(QStringLiteral("memory/bare_window"), bareMemory, QStringLiteral("MB"));

    TCourse built;
    course = &built;
    // The random pupil of the soak moves through this course.
    UseCourse(&built);
    app.showMainForm();
    FormMenu->flushRepaint();
    QCoreApplication::processEvents();
    if (everything)
        record(QStringLiteral("memory/after_startup"), residentMegabytes(), QStringLiteral("MB"));

    TPageWindow* window = TPageWindow::course();
    window->showNormal();
    window->resize(800, 553);
    shown = FormMenu;

    // A full repaint of every page, as when it is shown. A run for the ticks alone shows every
    // page too, so that each run reaches the animations as this one does.
    for (TForm* page : Application->forms()) {
        if (page->windowKind() != wkCourse || !(everything || tickTimesOnly))
            continue;
        showPage(page);
        std::vector<double> runs;
        for (int i = 0; i < 30; ++i) {
            double start = cpuMicroseconds();
            page->invalidateAll();
            page->flushRepaint();
            runs.push_back(cpuMicroseconds() - start);
        }
        record(QStringLiteral("repaint/%1").arg(slug(page->Caption())), median(runs), QStringLiteral("us"));
    }
    // Resident memory, read with the course in one state: on the menu in an 800x553 window,
    // nothing else shown. The random pupil below changes the window's size (a 2560x1440 window
    // alone holds a 15 MB back buffer) and leaves the course anywhere.
    const auto settled = [&] {
        for (TForm* f : Application->forms()) {
            if (f->windowKind() == wkDialog && f->Visible())
                f->Hide();
        }
        for (TForm* f : Application->forms()) {
            if (f != FormMenu && f->windowKind() == wkCourse && f->Visible())
                course->goToMenu(f);
        }
        shown = FormMenu;
        window->showNormal();
        window->resize(800, 553);
        FormMenu->flushRepaint();
        // What the first paint leaves for later (the copy of the drawing as the screen holds
        // it, the hidden controls' looks) is done too.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return residentMegabytes();
    };
    if (everything || tickTimesOnly) {
        const double afterEveryPage = settled();
        if (everything)
            record(QStringLiteral("memory/after_every_page"), afterEveryPage, QStringLiteral("MB"));
    }

    // Every animation, at the design size and on a full-HD screen.
    const std::pair<QSize, QString> sizes[] = { { QSize(800, 553), QStringLiteral("800x553") },
        { QSize(1920, 1080), QStringLiteral("1920x1080") } };
    for (const auto& [size, sizeName] : sizes) {
        if (turnsOnly)
            break;
        window->resize(size);
        QCoreApplication::processEvents();
        for (TForm* page : Application->forms()) {
            if (page->windowKind() != wkCourse || page == FormMenu || !page->Caption().contains(ticksOf))
                continue;
            showPage(FormMenu);
            showPage(page);
            // A whole run times the ticks in runs of their own: the times kept here until its
            // end, and the reading of those runs, would be counted in its memory figures.
            measureAnimations(page, sizeName, !everything);
        }
    }
    showPage(FormMenu);
    // Every page turn, at the design size and on a full-HD screen; the slowest of each size
    // is named.
    if (everything || turnsOnly) {
        for (const auto& [size, sizeName] : sizes) {
            window->resize(size);
            QCoreApplication::processEvents();
            const std::vector<TTurn> turns = measureTurns(sizeName);
            const auto slowest = std::max_element(
                turns.begin(), turns.end(), [](const TTurn& a, const TTurn& b) { return a.ms < b.ms; });
            if (slowest != turns.end()) {
                record(QStringLiteral("turn/%1/slowest").arg(sizeName), slowest->ms, QStringLiteral("ms"));
                std::printf("slowest turn at %s: %s\n", qPrintable(sizeName), qPrintable(slowest->name));
            }
        }
    }
    window->resize(800, 553);
    if (tickTimesOnly) {
        for (const TTicks& run : tickRuns) {
            std::printf("%s %d", qPrintable(run.name), run.interval);
            for (double us : run.us)
                std::printf(" %.2f", us);
            std::printf("\n");
        }
        return 0;
    }
    // The tick figures stand here in the table; a whole run gathers them at its end.
    const auto tickFiguresAt = std::ptrdiff_t(figures.size());
    if (!everything)
        recordTicks(tickRuns, tickFiguresAt);

    // Flood fill of the whole page beside a plain fill of the same pixels.
    if (everything) {
        TCanvas canvas;
        const double pixels = double(TCanvas::Width) * TCanvas::Height;
        std::vector<double> fills, plains;
        for (int i = 0; i < 20; ++i) {
            TColor from = i % 2 ? clNavy : clWhite;
            TColor to = i % 2 ? clWhite : clNavy;
            canvas.Brush.setColor(to);
            double start = cpuMicroseconds();
            canvas.FloodFill(TCanvas::Width / 2, TCanvas::Height / 2, from, fsSurface);
            fills.push_back(cpuMicroseconds() - start);
            start = cpuMicroseconds();
            canvas.fillRect(QRect(0, 0, TCanvas::Width, TCanvas::Height), to);
            plains.push_back(cpuMicroseconds() - start);
        }
        record(QStringLiteral("fill/flood_whole_page"), pixels / median(fills), QStringLiteral("MP/s"));
        record(QStringLiteral("fill/plain_whole_page"), pixels / median(plains), QStringLiteral("MP/s"));
    }

    // Memory after a long random pupil, beside its value early in the run.
    if (soak > 0 && everything) {
        TMonkey monkey(20261230);
        long early = std::min(soak, 10000L);
        bool ok = monkey.run(early);
        record(QStringLiteral("memory/soak_after_%1_events").arg(early), settled(), QStringLiteral("MB"));
        if (ok && soak > early)
            ok = monkey.run(soak - early);
        record(QStringLiteral("memory/soak_after_%1_events").arg(soak), settled(), QStringLiteral("MB"));
        if (!ok)
            std::fprintf(stderr, "the random pupil broke something: %s\n", qPrintable(monkey.failure()));
    }

    if (everything) {
        for (int i = 0; i < 3; ++i) {
            std::vector<TTicks> run = tickTimesOfARun();
            if (tickRuns.empty())
                tickRuns = std::move(run);
            else
                takeLowerTimes(tickRuns, run);
        }
        recordTicks(tickRuns, tickFiguresAt);
    }

    printFigures();
    return 0;
}
