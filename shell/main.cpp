// The program block: the application object, the page set, the event loop.

#include "shell/Course.h"

#include "forms/Application.h"

#include <QIcon>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    Application->Initialize();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.velundra.Velundra.svg")));
    // The menu shows first; the module pages are built right after its first frame.
    Application->setDeferredCreation(true);
    CreateCourse();
    return Application->Run();
}
