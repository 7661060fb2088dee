#include "StartUp.h"
#include "Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

TStartUp::TStartUp(TApplication* app)
    : QObject(qApp)
    , app_(app)
    , quit_(qEnvironmentVariableIntValue("VELUNDRA_QUIT_AFTER_FIRST_FRAME") == 1)
{
    app_->MainForm()->installEventFilter(this);
    qApp->installEventFilter(this);
}

bool TStartUp::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint:
        if (watched == app_->MainForm() && !painted_) {
            painted_ = true;
            // Ending: the loop stops once this frame has been painted and brought to the
            // screen, before the work the page leaves for after it.
            if (quit_)
                QCoreApplication::exit(0);
            else
                QTimer::singleShot(0, this, [this] { done(); });
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        done();
        break;
    default:
        break;
    }
    return false;
}

void TStartUp::done()
{
    if (finished_)
        return;
    finished_ = true;
    qApp->removeEventFilter(this);
    app_->createPending();
    deleteLater();
}
