/*
 * Gathers requests made while one event is handled into a single shot of a zero-interval timer,
 * which empties the font cache and ends idle pool threads if asked, then trims the heap.
 */
#include "MemoryReturn.h"
#include "Tuning.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void giveMemoryBackSoon(bool fontsToo)
{
    if (!Tuning::enabled())
        return;
    static bool forgetFonts = false;
    // One request with fonts is enough: a plain one before the shot does not cancel it.
    forgetFonts = forgetFonts || fontsToo;
    static QPointer<QTimer> later;
    if (!later) {
        later = new QTimer(qApp);
        later->setSingleShot(true);
        later->setInterval(0);
        QObject::connect(later, &QTimer::timeout, [] {
            if (forgetFonts) {
                QFont::cleanup();
                QThreadPool::globalInstance()->waitForDone(0);
            }
            forgetFonts = false;
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        });
    }
    if (!later->isActive())
        later->start();
}
