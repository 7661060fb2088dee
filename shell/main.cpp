// The program block: the application object, the page set, the event loop.

#include "shell/Course.h"

#include "forms/Application.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    Application->Initialize();
    CreateCourse();
    return Application->Run();
}
