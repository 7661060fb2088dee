#pragma once

#include "Control.h"

#include <QObject>
#include <QTimer>

// Ticks on the user-interface thread while enabled. Ticks are never queued up: a slow tick
// delays the next. A timer keeps ticking on a hidden page.
class TTimer : public QObject {
    Q_OBJECT

public:
    TTimer(QObject* owner, int interval, THandler onTimer);
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool on);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms);
    // Runs one tick now if the timer is enabled, as if its interval had elapsed.
    void fire();

    THandler onTimer;

private:
    QTimer timer_;
};
