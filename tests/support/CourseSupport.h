#pragma once
// What the suites that walk the whole course share: starting it as the program does, finding
// the shown page, its navigation buttons and its counter, moving between pages, and acting as
// the pupil does (typing an answer, pressing a key or a point of the page, closing the help,
// letting a timer run). Helpers that check something return their verdict for the caller to
// wrap in QVERIFY, so that a test stops at the first thing that is wrong.

#include "forms/Application.h"
#include "shell/Course.h"

#include <QImage>
#include <QPointF>

#include <functional>
#include <memory>

// The offscreen platform cannot raise windows: saying so at every help opening would bury
// what matters in a long run's log.
void QuietOffscreenRaise();

// The application and the course it runs; the course and its pages go first, as in the
// program.
struct TCourseRun {
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TCourse> course;
    const std::vector<TForm*>& forms() const { return application->forms(); }
};

// Builds the 41 pages and shows the menu, offscreen, without entering the event loop.
std::unique_ptr<TCourseRun> StartCourse();

// A course built elsewhere (the benchmark builds its own) is the one the helpers below and the
// random pupil move through; null when it goes.
void UseCourse(TCourse* course);

// What the pages of the running course share.
TCourseState& Shared();

// The page's button with this caption on the navigation row, or null.
TButton* NavButtonOf(TForm* page, const char* caption);

// The caption of the page counter at the lower right, or an empty text.
QString CounterOf(TForm* page);

// -- Moving between pages -----------------------------------------------------------------

// The page the pupil sees, the menu included, the help window left aside; null when none.
TForm* ShownPage();

// Leaves `from` for `to` as SUIVANT would, or as PRECEDENT would, whatever their places.
void JumpTo(TForm* from, TForm* to, bool asIfBack);
// Leaves `from` for `to` as SUIVANT would: Retour is cleared first.
inline void GoForward(TForm* from, TForm* to) { JumpTo(from, to, false); }
// Leaves `from` for `to` and leaves Retour as it stands.
void GoToPage(TForm* from, TForm* to);
// Leaves `from` for the menu, as its MENU button does.
void GoToMenu(TForm* from);

// Back on the menu from whatever page is shown, as leaving a page for it does.
[[nodiscard]] bool ToMenu();

// Back on the menu with the shown page's MENU button, as the pupil presses it.
[[nodiscard]] bool PressMenu();

// The page shown as SUIVANT of `from` shows it, its drawing painted.
[[nodiscard]] bool ShowForward(TForm* from, TForm* page);

// Through the menu to the page as SUIVANT of the page before it would show it.
[[nodiscard]] bool OpenFromMenu(TForm* page);

// The page shown as SUIVANT would from wherever the course stands; from the page itself, the
// menu is passed through first so that the page is shown anew.
[[nodiscard]] bool OpenAsNext(TForm* page);

// -- Acting as the pupil ------------------------------------------------------------------

// Types the text into the box and presses Enter.
void TypeAnswer(TEdit* box, const QString& text);

// Presses a key where the page's focus is; false when the page has no focused widget.
[[nodiscard]] bool PressKey(TForm* page, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// A mouse click on whatever widget lies under that pixel of the page, then the page painted.
void PressAt(TForm* page, QPoint pagePixel);

// Closes the help window as the click on its close box does; false unless it was open and
// is closed now. Given the page under it, the events the closing posts are delivered and the
// page is painted again.
[[nodiscard]] bool CloseHelp(TForm* under = nullptr);

// -- Timers -------------------------------------------------------------------------------

// Fires the timer as its interval would, n times.
void Fire(TTimer* timer, int n = 1);

// Fires the timer until it stops itself, at most `limit` times; returns the ticks it took.
int RunToEnd(TTimer* timer, int limit = 1000);

// Fires the timer until it stops itself, at most `atMost` times; false if it still runs.
[[nodiscard]] bool FireUntilStopped(TTimer* timer, int atMost);

// -- Pixels -------------------------------------------------------------------------------

// A colour as #rrggbb, for messages.
QString ColourName(TColor c);

// The largest difference of any channel, alpha included, between two 32-bit images of the
// same size.
int LargestDifference(const QImage& a, const QImage& b);

// The centre of the pixels of one colour within an area, or (-1,-1) when there are none.
QPointF Centroid(const TCanvas& canvas, const QRect& area, TColor colour);

// The points that are not of the wanted colour, each with the colour found there, or an empty
// text when all of them are.
QString WrongPixels(const TCanvas& canvas, const QList<QPoint>& points, TColor want);

// The first pixel of the colour within the area that lies where that colour does not belong,
// or an empty text.
QString StrayPixel(const TCanvas& canvas, const QRect& area, TColor colour, const std::function<bool(QPoint)>& belongs);
