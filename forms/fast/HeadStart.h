#pragma once

#include <QByteArrayList>
#include <QImage>

class QWidget;

// Start-up work given to helper threads while the main thread does other work:
// - while Qt connects to the display, the system's font configuration is read (fontconfig
//   parses its files and lists its fonts the first time a font is asked for: Qt would do it
//   on the main thread, at the menu's first text, about 3 ms);
// - meanwhile too, the first page's pixels are made and written once, so that their memory is
//   the process's own when the page is shown (fresh memory costs a fault at each 4 KB at its
//   first write);
// - once the application object is made, the connection to the session bus, which Qt's
//   accessibility bridge waits for when the menu is built; where no session bus can be found
//   at all, the D-Bus library is told so first, so that it does not fork the process to look;
// - while the menu is built, the course window's back buffer, as large as the screen, is
//   written once: it is made before the menu is built, and its first paint would otherwise
//   meet some 2,000 faults at full HD (3 to 5 ms).
// Nothing here changes a pixel or a behaviour: the work is only done earlier, elsewhere. The
// course run plain (VELUNDRA_PLAIN=1) does none of it.
namespace HeadStart {

// Starts the helpers. Called once, first thing, before the application object is made.
void begin();

// Whether the D-Bus library could find a session bus: one named by its address, one listening
// in the user's runtime directory, or a dbus-launch in one of the places given to start or find
// one (X11's autolaunch, for which the library forks the process).
bool sessionBusCanBeFound(const QByteArray& address, const QByteArray& runtimeDir, const QByteArrayList& launcherPlaces);

// Called once the application object is made, before the first font: waits for the font
// configuration, if it is still being read, and starts connecting to the session bus.
void applicationMade();

// Waits for what the helpers still do. Called when the application goes.
void end();

// Makes the window's native window and its back buffer at the window's size (it is not shown)
// and has a helper write the buffer's memory once.
void prepareBackBuffer(QWidget* window);

// Waits for the helper writing the back buffer. Called before the window can be painted,
// change size or go, any of which may make Qt free the buffer.
void backBufferReady();

// The pixels made ahead for a page of this size, if they are ready or being made, else a null
// image. Taken once: the helper's work is then done.
QImage takePagePixels(int width, int height);

} // namespace HeadStart
