// The program block: the application object, the page set, the event loop.

#include "shell/Course.h"

#include "forms/Application.h"

#include <QIcon>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    Application->Initialize();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.velundra.Velundra.svg")));
    CreateCourse();
    return Application->Run();
}
