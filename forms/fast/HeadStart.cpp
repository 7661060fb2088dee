#include "HeadStart.h"
#include "forms/Form.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>

#include <cstring>
#include <future>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>) && defined(VELUNDRA_HAVE_XCB)
#include <xcb/xcb.h>
#include <qguiapplication_platform.h>
#define VELUNDRA_FLUSHES_XCB 1
#endif

#if __has_include(<fontconfig/fontconfig.h>) && defined(VELUNDRA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#define VELUNDRA_READS_FONTCONFIG 1
#endif

namespace HeadStart {

namespace {

std::future<void> fonts;
std::future<QImage> pixels;
std::future<void> backBuffer;

QImage firstPagePixels()
{
    QImage image(TForm::PageWidth, TForm::PageHeight, QImage::Format_RGB32);
    // Written once, white: the page fills it again with its colour when it is shown.
    std::memset(image.bits(), 0xff, size_t(image.sizeInBytes()));
    return image;
}

} // namespace

void begin()
{
#ifdef VELUNDRA_READS_FONTCONFIG
    // FcInit is safe to call from any thread, and Qt's own call then finds the configuration
    // loaded: fontconfig keeps one, set once.
    fonts = std::async(std::launch::async, [] { FcInit(); });
#endif
    pixels = std::async(std::launch::async, firstPagePixels);
}

void fontsReady()
{
    if (fonts.valid())
        fonts.get();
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
