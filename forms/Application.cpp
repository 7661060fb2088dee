#include "Application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
{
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
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setApplicationName(QStringLiteral("velundra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velundra"));
    QApplication::setDesktopFileName(QStringLiteral("org.velundra.Velundra"));
    // One look on every desktop, so that the pages come out as they were laid out.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // Qt's own texts (the buttons of its dialogs) in French, like the course.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* qtFrench = new QTranslator(qApp);
    if (qtFrench->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtFrench);
}

void TApplication::adopt(TForm* form)
{
    forms_.push_back(form);
    form->FormCreate();
}

void TApplication::showMainForm()
{
    TPageWindow* window = TPageWindow::course();
    window->showOnWholeScreen();
    if (TForm* main = MainForm())
        main->Show();
}

int TApplication::Run()
{
    showMainForm();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}
