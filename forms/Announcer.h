#pragma once
// What a pupil who listens through a screen reader is told beyond the control that has the
// focus: the page that opens (its caption, its lesson as shown, the names of its drawings),
// what is revealed or written on it later, and where the keyboard pointer stands.
//
// Qt has no live announcements; a screen reader on the Linux desktop reads a notification
// the moment it is shown, so each announcement is a small object of the notification role,
// carrying the text as its name, shown in the page's window. Nothing happens unless assistive
// technology has turned accessibility on: a pupil without a screen reader sees nothing new.

#include <QPoint>
#include <QString>

#include <functional>

class TControl;
class TForm;
class TMemo;

namespace Announcer {

// Whether anything is said: only while assistive technology listens.
bool listening();

// Says a text in the window of the page, now, before any focus move that follows it. The same
// text twice within one event is said once.
void say(TForm* page, const QString& text);

// What the page says when it opens: its caption, then the shown memos, labels and questions
// in reading order, then the names of its shown drawings.
QString pageReading(const TForm* page);
// What a control says when it is revealed; empty for the controls the focus reads.
QString controlReading(const TControl* control);

// Held by the page while it is being shown: its handlers' writes and reveals are part of what
// it says once shown, and the focus it ends on is told after that.
class PageOpening {
public:
    explicit PageOpening(TForm* page);
    ~PageOpening();
    PageOpening(const PageOpening&) = delete;
    PageOpening& operator=(const PageOpening&) = delete;

private:
    TForm* page_;
    bool active_;
};

// A control of a shown page was revealed, or a memo's line written.
void controlRevealed(const TControl* control);
void lineWritten(const TMemo* memo, const QString& line);
// A shown label took a new caption. A caption that changes again and again (a date counted by
// an animation) is said when it first changes and once more when it has stood still a moment.
void captionWritten(const TControl* label);
// A shown drawing took a new name: a step changed what it shows.
void drawingRenamed(const TControl* drawing);

// The keyboard pointer moved: its place is said when the words for it change. A page that
// knows what lies under the pointer gives the words; otherwise they say where it stands in
// tenths of the drawing.
using TPointerWords = std::function<QString(QPoint)>;
void setPointerWords(TForm* page, TPointerWords words);
void pointerMoved(TForm* page, QPoint at);
QString pointerPlace(const TForm* page, QPoint at);

// The memo is read with its page only the first time the page opens (the information memo of
// a module's first page).
void readOnce(const TMemo* memo);

// Tests: every announcement is also given to the listener, with the page it was said on.
using TListener = std::function<void(TForm*, const QString&)>;
void setListener(TListener listener);

} // namespace Announcer
