/*
 * Runs one replaceable handler from both the timer's timeouts and manual calls.
 */
#include "Timer.h"

TTimer::TTimer(QObject* owner, int interval, THandler handler)
    : QObject(owner)
    , onTimer(std::move(handler))
{
    timer_.setInterval(interval);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
}

void TTimer::SetEnabled(bool on)
{
    // Calling start on a running QTimer would restart its interval, so enabling twice leaves the
    // current wait alone.
    if (on == timer_.isActive())
        return;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void TTimer::setInterval(int ms) { timer_.setInterval(ms); }

void TTimer::fire()
{
    if (timer_.isActive() && onTimer)
        onTimer();
}
