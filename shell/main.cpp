// The program block: the application object, the page set, the event loop.

#include "shell/Course.h"

#include "forms/Application.h"
#include "forms/Form.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The program's icon, drawn from its picture at the sizes desktops ask for. Drawing it here
// rather than through QIcon's own loader spares the start-up the scan of every image-format
// and icon-engine plugin, which costs more than the rest of the menu.
QIcon ProgramIcon()
{
    QIcon icon;
    QSvgRenderer picture(QStringLiteral(":/icons/org.velundra.Velundra.svg"));
    for (int size : { 32, 64, 256 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    Application->Initialize();
    // The menu shows first; the module pages are built right after its first frame, and the
    // icon is drawn after them (the desktop takes a window's new icon at any time).
    Application->setDeferredCreation(true);
    // The menu is built for the screen it opens on.
    TPageWindow::course()->fitToScreen();
    TPageWindow::course()->prepareFirstPaint();
    TCourse course;
    Application->afterFirstFrame([] { QApplication::setWindowIcon(ProgramIcon()); });
    return Application->Run();
}
