#include "HeadStart.h"
#include "Tuning.h"
#include "forms/Form.h"

#include <QBackingStore>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <future>

#if QT_CONFIG(xcb) && defined(VELUNDRA_HAVE_XCB)
#include <xcb/xcb.h>
#include <qguiapplication_platform.h>
#define VELUNDRA_FLUSHES_XCB 1
#endif

#if defined(VELUNDRA_HAVE_QTDBUS)
#include <QDBusConnection>
#define VELUNDRA_CONNECTS_DBUS 1
#endif

#if defined(VELUNDRA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#define VELUNDRA_READS_FONTCONFIG 1
#endif

namespace HeadStart {

namespace {

std::future<void> fonts;
std::future<QImage> pixels;
std::future<void> backBuffer;
std::future<void> sessionBus;

QImage firstPagePixels()
{
    const qsizetype stride = qsizetype(TForm::PageWidth) * 4;
    const size_t bytes = size_t(stride) * size_t(TForm::PageHeight);
#if defined(__linux__)
    // Shared memory: at start-up the D-Bus library may fork the process to look for a session
    // bus (see applicationMade), and every private page written before a fork faults again at
    // its next write. The
    // pixels start where the heap starts its own large blocks within a 4 KB page (after its
    // block header), as the window's back buffer and the page's screen copy do: rows compared
    // or copied between buffers that start at different places within a page are slower.
    void* probe = std::malloc(bytes);
    const size_t offset = reinterpret_cast<std::uintptr_t>(probe) % 4096 & ~std::uintptr_t(15);
    std::free(probe);
    const size_t mapped = bytes + offset;
    if (void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0); memory != MAP_FAILED) {
        uchar* start = static_cast<uchar*>(memory) + offset;
        // Written once, white: the page fills them again with its colour when it is shown.
        std::memset(start, 0xff, bytes);
        struct TMapping {
            void* start;
            size_t length;
        };
        return QImage(start, TForm::PageWidth, TForm::PageHeight, stride, QImage::Format_RGB32,
            [](void* m) {
                auto* mapping = static_cast<TMapping*>(m);
                munmap(mapping->start, mapping->length);
                delete mapping;
            },
            new TMapping { memory, mapped });
    }
#endif
    QImage image(TForm::PageWidth, TForm::PageHeight, QImage::Format_RGB32);
    std::memset(image.bits(), 0xff, bytes);
    return image;
}

} // namespace

void begin()
{
#if defined(VELUNDRA_CONNECTS_DBUS) && defined(__linux__)
    // Where no session bus can be found, the D-Bus library still forks the process to run
    // dbus-launch (X11's autolaunch), only to fail. The fork is dear at start-up: it copies the
    // process's page tables while Qt connects to the display, and every page written before it
    // faults again at its next write (1 to 2 ms in all on the menu's way to the screen). Told
    // that there is no bus (an address it refuses at once), the library fails without it, and
    // the accessibility bridge stays off, as it would have. Set before any helper starts: the
    // environment may not change while another thread reads it. The library runs dbus-launch
    // from its own directory, else from the PATH.
    QByteArrayList launchers { QByteArrayLiteral("/usr/bin") };
    launchers += qgetenv("PATH").split(':');
    if (!sessionBusCanBeFound(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"), launchers))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
#ifdef VELUNDRA_READS_FONTCONFIG
    // FcInit is safe to call from any thread, and Qt's own call then finds the configuration
    // loaded: fontconfig keeps one, set once.
    fonts = std::async(std::launch::async, [] { FcInit(); });
#endif
    pixels = std::async(std::launch::async, firstPagePixels);
}

void applicationMade()
{
    if (fonts.valid())
        fonts.get();
#ifdef VELUNDRA_CONNECTS_DBUS
    // Qt's accessibility bridge connects to the session bus at the first accessible event (the
    // menu's name) and waits for it on the main thread; where no bus is named, the D-Bus
    // library forks the process to look for one. Asked for now, the connection is under way
    // while the application readies its style and window. QDBusConnection is thread-safe and
    // the bridge then finds the same connection made. Where the library has been told there is
    // no bus, the helper still pays: the bridge finds the attempt made, and Qt's D-Bus module
    // (its library resolved, its own thread started) ready, about 1 ms it would otherwise
    // spend on the main thread.
    if (Tuning::enabled() && QGuiApplication::platformName() == QLatin1String("xcb"))
        sessionBus = std::async(std::launch::async, [] { (void)QDBusConnection::sessionBus().isConnected(); });
#endif
}

bool sessionBusCanBeFound(const QByteArray& address, const QByteArray& runtimeDir, const QByteArrayList& launcherPlaces)
{
    if (!address.isEmpty())
        return true;
    if (!runtimeDir.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtimeDir + "/bus")))
        return true;
    for (const QByteArray& place : launcherPlaces) {
        // An empty place in a PATH is the working directory.
        const QFileInfo launcher(QString::fromLocal8Bit((place.isEmpty() ? QByteArrayLiteral(".") : place) + "/dbus-launch"));
        if (launcher.isFile() && launcher.isExecutable())
            return true;
    }
    return false;
}

void end()
{
    for (std::future<void>* work : { &fonts, &backBuffer, &sessionBus }) {
        if (work->valid())
            work->get();
    }
}

void prepareBackBuffer(QWidget* window)
{
    // Where the back buffer is known to be a plain image made at the first paint (X11; the
    // offscreen platform of the tests). Elsewhere the window is left to its first paint.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen"))
        return;
    (void)window->winId();
    QBackingStore* store = window->backingStore();
    if (!store)
        return;
    store->resize(window->size());
    // Beginning a paint of nothing makes the buffer at its size; Qt's own first paint then
    // finds it made.
    store->beginPaint(QRegion());
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    store->endPaint();
#ifdef VELUNDRA_FLUSHES_XCB
    // The display server makes its own copy of the buffer (a pixmap as large as the window)
    // once it reads the requests for it; Qt would send them only at its next request, when
    // the window is shown and waits for the server. Sent now, the server makes it while the
    // pages are built.
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        xcb_flush(x11->connection());
#endif
    if (!image || image->isNull())
        return;
    uchar* bits = image->bits();
    const size_t bytes = size_t(image->sizeInBytes());
    backBuffer = std::async(std::launch::async, [bits, bytes] { std::memset(bits, 0, bytes); });
}

void backBufferReady()
{
    if (backBuffer.valid())
        backBuffer.get();
}

QImage takePagePixels(int width, int height)
{
    if (!pixels.valid())
        return QImage();
    QImage image = pixels.get();
    if (image.width() != width || image.height() != height)
        return QImage();
    return image;
}

} // namespace HeadStart
