#pragma once

#include <QObject>

class TApplication;


// Watches the start-up: once the main page has been painted for the first time, the pages
// still waiting are built (or the program ends there, for the benchmark that times whole
// start-ups with VELUNDRA_QUIT_AFTER_FIRST_FRAME=1); a key or a click before then builds them
// first, so that no handler ever meets a page that is not there.
class TStartUp : public QObject {
public:
    // The application owns it: a program that ends after its first frame frees it too.
    explicit TStartUp(TApplication* app);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void done();

    TApplication* app_;
    bool quit_;
    bool painted_ = false;
    bool finished_ = false;
};
