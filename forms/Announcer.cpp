#include "Announcer.h"
#include "Controls.h"
#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One announcement: an empty, transparent widget in the corner of the page's window whose
// accessible name is the text. A screen reader reads a notification when it is shown, and
// asks for its name only later, once this program is back in its event loop: each text
// therefore keeps an object of its own for a while, and the oldest of the window's few is
// used again.
class TAnnouncement : public QWidget {
public:
    explicit TAnnouncement(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    QString text;
    quint64 serial = 0;
};

class TAccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit TAccessibleAnnouncement(TAnnouncement* a)
        : QAccessibleWidget(a, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const TAnnouncement*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcementInterface(const QString&, QObject* object)
{
    if (auto* a = dynamic_cast<TAnnouncement*>(object))
        return new TAccessibleAnnouncement(a);
    return nullptr;
}

// A screen reader that lags behind by this many announcements in one window would read a
// newer text under an older one's event.
constexpr int KeptAnnouncements = 32;
quint64 serials = 0;

TAnnouncement* nextAnnouncement(QWidget* window)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(announcementInterface);
        factoryInstalled = true;
    }
    std::vector<TAnnouncement*> kept;
    for (QObject* child : window->children()) {
        if (auto* k = dynamic_cast<TAnnouncement*>(child))
            kept.push_back(k);
    }
    TAnnouncement* a = nullptr;
    if (kept.size() < size_t(KeptAnnouncements)) {
        a = new TAnnouncement(window);
        // A widget is told to assistive technology while it is being built, before it is an
        // announcement: the interface made then is dropped, so that the next one is ours.
        if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(a); early && early->role() != QAccessible::Notification)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    } else
        a = *std::min_element(kept.begin(), kept.end(), [](auto* x, auto* y) { return x->serial < y->serial; });
    a->serial = ++serials;
    return a;
}

// The texts said during the current event: a handler that writes the same line twice, or
// reveals a memo it has just written, says it once.
QSet<QString> saidThisEvent;
bool clearQueued = false;

Announcer::TListener listener;

// While a page is being shown, the focus moves its show handler makes are held back and told
// once the page has said what it shows, as a screen reader reads a document that opens before
// the control the focus lands on.
int openings = 0;
QAccessible::UpdateHandler passedOn = nullptr;
bool focusHeld = false;

void holdFocus(QAccessibleEvent* e)
{
    if (e->type() == QAccessible::Focus) {
        focusHeld = true;
        return;
    }
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(passedOn);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(self);
}

QSet<const TMemo*> readOnceMemos;
QSet<const TMemo*> memosRead;
QHash<const TForm*, Announcer::TPointerWords> pointerWords;
QHash<const TForm*, QString> lastPointerPlace;
// The drawing the pointer was last said to be on, null for none.
QHash<const TForm*, const TControl*> lastDrawing;

// A piece of text read in a row with others ends as a sentence.
QString sentence(const QString& text)
{
    QString s = text.simplified();
    if (!s.isEmpty() && s.back().isLetterOrNumber())
        s += QLatin1Char('.');
    return s;
}

// A memo's lines are the rows of its paragraphs, which empty lines part.
QString memoReading(const QStringList& lines)
{
    QStringList paragraphs { QString() };
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.back().isEmpty())
                paragraphs << QString();
        } else {
            paragraphs.back() += QLatin1Char(' ') + line;
        }
    }
    QStringList said;
    for (const QString& p : paragraphs) {
        if (const QString s = sentence(p); !s.isEmpty())
            said << s;
    }
    return said.join(QLatin1Char(' '));
}

QString joined(const QStringList& pieces)
{
    QStringList kept;
    for (const QString& p : pieces) {
        if (const QString s = sentence(p); !s.isEmpty())
            kept << s;
    }
    return kept.join(QLatin1Char(' '));
}

QString reading(const TForm* page, bool markRead)
{
    std::vector<const TControl*> shown;
    for (const TControl* c : page->controls()) {
        if (c->Visible())
            shown.push_back(c);
    }
    // Reading order: by rows from the top, each row from the left.
    std::stable_sort(shown.begin(), shown.end(), [](const TControl* a, const TControl* b) {
        const QRect ra = a->bounds(), rb = b->bounds();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QStringList texts;
    QStringList drawings;
    for (const TControl* c : shown) {
        const auto* memo = dynamic_cast<const TMemo*>(c);
        if (memo && readOnceMemos.contains(memo)) {
            if (memosRead.contains(memo))
                continue;
            if (markRead)
                memosRead.insert(memo);
        }
        if (dynamic_cast<const TPaintBox*>(c) || dynamic_cast<const TImage*>(c))
            drawings << Announcer::controlReading(c);
        else
            texts << Announcer::controlReading(c);
    }
    return joined(QStringList { page->Caption() } + texts + drawings);
}

} // namespace

namespace Announcer {

bool listening() { return QAccessible::isActive(); }

void say(TForm* page, const QString& text)
{
    if (!listening() || !page || !page->pageWindow() || text.trimmed().isEmpty() || saidThisEvent.contains(text))
        return;
    saidThisEvent.insert(text);
    if (!clearQueued) {
        clearQueued = true;
        QTimer::singleShot(0, [] {
            saidThisEvent.clear();
            clearQueued = false;
        });
    }
    if (listener)
        listener(page, text);
    TAnnouncement* a = nextAnnouncement(page->pageWindow());
    a->hide();
    a->text = text;
    a->lower();
    a->show();
}

QString pageReading(const TForm* page) { return reading(page, false); }

QString controlReading(const TControl* c)
{
    if (const auto* memo = dynamic_cast<const TMemo*>(c))
        return memoReading(memo->lines());
    if (const auto* label = dynamic_cast<const TLabel*>(c)) {
        // A label's accessible name, where it has one, says what its short caption means.
        const QString name = c->widget()->accessibleName();
        return sentence(name.isEmpty() ? label->caption() : name);
    }
    if (const auto* group = dynamic_cast<const TRadioGroup*>(c)) {
        // A question's group is named by the question, when its box has no title of its own.
        const QString title = static_cast<const QGroupBox*>(group->widget())->title();
        return sentence(title.isEmpty() ? c->widget()->accessibleName() : title);
    }
    if (dynamic_cast<const TPaintBox*>(c) || dynamic_cast<const TImage*>(c))
        return sentence(c->widget()->accessibleName());
    return QString();
}

PageOpening::PageOpening(TForm* page)
    : page_(page)
    , active_(listening())
{
    if (!active_)
        return;
    lastPointerPlace.remove(page);
    lastDrawing.remove(page);
    if (openings++ == 0) {
        focusHeld = false;
        passedOn = QAccessible::installUpdateHandler(holdFocus);
    }
}

PageOpening::~PageOpening()
{
    if (!active_)
        return;
    const bool outermost = --openings == 0;
    if (outermost)
        QAccessible::installUpdateHandler(passedOn);
    if (page_->Visible())
        say(page_, reading(page_, true));
    if (outermost && focusHeld) {
        focusHeld = false;
        if (QWidget* fw = QApplication::focusWidget()) {
            QAccessibleEvent focus(fw, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

namespace {

// What a shown control of a shown page says on its own, outside the page's opening, which
// reads the page whole.
bool canSay(const TControl* c)
{
    return openings == 0 && listening() && c->form()->Visible() && c->Visible();
}

} // namespace

void controlRevealed(const TControl* control)
{
    if (canSay(control))
        say(control->form(), controlReading(control));
}

void lineWritten(const TMemo* memo, const QString& line)
{
    if (canSay(memo))
        say(memo->form(), line);
}

namespace {

// Captions that changed again within this time of their last change wait until they have
// stood still for as long; an animation's ticks are far quicker.
constexpr int SettleMs = 400;

// A label's last caption change; a label leaves the list when it is destroyed.
struct TCaptionChange {
    qint64 lastChange = 0;
    bool waiting = false;
};
QHash<const TControl*, TCaptionChange> captionChanges;

void sayCaptionWhenStill(const TControl* label)
{
    // A label gone meanwhile has left the list.
    const auto found = captionChanges.find(label);
    if (found == captionChanges.end())
        return;
    TCaptionChange& change = *found;
    const qint64 waited = QDateTime::currentMSecsSinceEpoch() - change.lastChange;
    if (waited < SettleMs) {
        QTimer::singleShot(int(SettleMs - waited), [label] { sayCaptionWhenStill(label); });
        return;
    }
    change.waiting = false;
    if (canSay(label))
        say(label->form(), controlReading(label));
}

} // namespace

void captionWritten(const TControl* label)
{
    if (!canSay(label))
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool known = captionChanges.contains(label);
    TCaptionChange& change = captionChanges[label];
    if (!known)
        QObject::connect(label->widget(), &QObject::destroyed, [label] { captionChanges.remove(label); });
    const bool quick = now - change.lastChange < SettleMs;
    change.lastChange = now;
    if (!quick) {
        say(label->form(), controlReading(label));
    } else if (!change.waiting) {
        change.waiting = true;
        QTimer::singleShot(SettleMs, [label] { sayCaptionWhenStill(label); });
    }
}

void drawingRenamed(const TControl* drawing)
{
    if (canSay(drawing))
        say(drawing->form(), sentence(drawing->widget()->accessibleName()));
}

void setPointerWords(TForm* page, TPointerWords words)
{
    if (!pointerWords.contains(page))
        QObject::connect(page, &QObject::destroyed, [page] { pointerWords.remove(page); });
    pointerWords.insert(page, std::move(words));
}

namespace {

// The shown, named drawing (paint box or picture) under a point of the page: the one laid out
// last, since it lies above the others.
const TControl* drawingAt(const TForm* page, QPoint at)
{
    const std::vector<TControl*>& controls = page->controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const TControl* c = *it;
        const bool drawing = dynamic_cast<const TPaintBox*>(c) || dynamic_cast<const TImage*>(c);
        if (drawing && c->Visible() && c->bounds().contains(at) && !c->widget()->accessibleName().isEmpty())
            return c;
    }
    return nullptr;
}

} // namespace

QString pointerPlace(const TForm* page, QPoint at)
{
    if (const auto words = pointerWords.value(page); words) {
        if (QString w = words(at); !w.isEmpty())
            return w;
    }
    // In tenths of the drawing under the pointer, so that "halfway across" means the middle of
    // what the pupil was told about; of the page where no drawing lies.
    QRect area(0, 0, TForm::PageWidth, TForm::PageHeight);
    if (const TControl* d = drawingAt(page, at))
        area = d->bounds();
    const long across = std::lround((at.x() - area.left()) * 10.0 / std::max(1, area.width() - 1));
    const long down = std::lround((at.y() - area.top()) * 10.0 / std::max(1, area.height() - 1));
    return QStringLiteral("Pointeur à %1 dixièmes depuis la gauche, %2 dixièmes depuis le haut.").arg(across).arg(down);
}

void pointerMoved(TForm* page, QPoint at)
{
    if (!listening())
        return;
    QString place = pointerPlace(page, at);
    // The drawing's name is said when the pointer comes onto it, not at every move over it.
    const TControl* drawing = drawingAt(page, at);
    const bool newDrawing = !lastDrawing.contains(page) || lastDrawing.value(page) != drawing;
    if (lastPointerPlace.value(page) == place && !newDrawing)
        return;
    lastPointerPlace.insert(page, place);
    lastDrawing.insert(page, drawing);
    if (newDrawing && drawing)
        place = QStringLiteral("Sur « %1 ». ").arg(drawing->widget()->accessibleName()) + place;
    say(page, place);
}

void readOnce(const TMemo* memo)
{
    readOnceMemos.insert(memo);
    // A memo built later at the same address is read as any other.
    QObject::connect(memo->widget(), &QObject::destroyed, [memo] {
        readOnceMemos.remove(memo);
        memosRead.remove(memo);
    });
}

void setListener(TListener l) { listener = std::move(l); }

} // namespace Announcer
