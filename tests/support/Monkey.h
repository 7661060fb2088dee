#pragma once
// A seeded random pupil: clicks, choices, typed answers, presses on the page, the help, the
// menu, timer ticks, F11 and window resizes, on whatever page is shown. After every event it
// checks what must always hold: one course page visible, every page left behind disabled, the
// shown page's caption and counter its own.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <random>

class TForm;

class TMonkey {
public:
    explicit TMonkey(std::uint64_t seed);

    // Runs events until the count is reached or an invariant breaks; returns false on a break,
    // with failure() saying what broke and history() the events that led to it.
    bool run(long events);

    std::uint64_t seed() const { return seed_; }
    long eventsRun() const { return done_; }
    QString failure() const { return failure_; }
    QStringList history() const { return QStringList(history_.begin(), history_.end()); }
    // The captions of the pages the run has shown, to see how far it went.
    QStringList pagesReached() const;

    // The texts the pupil types, from the ordinary to the hostile.
    static QStringList corpus();

private:
    void step();
    bool check();
    TForm* shownPage() const;
    void note(const QString& event);
    int below(int n);

    void jumpToPage(TForm* from);
    void clickButton(TForm* page);
    void chooseRadio(TForm* page);
    void clickCheckBox(TForm* page);
    void moveInList(TForm* page);
    void typeAnswer(TForm* page);
    void pressOnPage(TForm* page);
    void pressKey(TForm* page);
    void advanceTimers();
    void closeHelp();
    void resizeWindow();

    std::uint64_t seed_;
    std::mt19937_64 random_;
    long done_ = 0;
    QString failure_;
    std::deque<QString> history_;
    std::vector<bool> everShown_;
};
