/*
 * Drives the running course with random events drawn from one seed and checks its invariants after
 * each of them. run() repeats step(), the delivery of pending events and check(), and stops at the
 * first broken rule, with the reason in failure_ and the latest events in history_. step() picks a
 * window and a kind of action; the action's method picks a usable control, notes what it will do,
 * then does it. The course must be built, with its captions as they should stay, before the first
 * TMonkey is made.
 */
#include "Monkey.h"
#include "CourseSupport.h"
#include "TextCheck.h"

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/RunTime.h"
#include "shell/Course.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// The caption and counter every page had when the course was built.
struct TIdentity {
    QString caption;
    QString counter;
};

// One list for the whole process, in the order of Application->forms(), so that an index serves
// both. Later monkeys keep the first record instead of trusting what the pages read by then.
std::vector<TIdentity>& identities()
{
    static std::vector<TIdentity> ids;
    return ids;
}

bool usable(TControl* c)
{
    QWidget* w = c->widget();
    return w->isVisible() && w->isEnabled();
}

template <class T>
std::vector<T*> usableOf(TForm* page)
{
    std::vector<T*> found;
    for (TControl* c : page->controls()) {
        if (auto* t = dynamic_cast<T*>(c); t && usable(c))
            found.push_back(t);
    }
    return found;
}

QString describe(TControl* c)
{
    QString kind = QString::fromLatin1(c->widget()->metaObject()->className());
    if (auto* b = dynamic_cast<TButton*>(c); b && !b->caption().isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(kind, b->caption());
    return QStringLiteral("%1 at %2,%3").arg(kind).arg(c->bounds().x()).arg(c->bounds().y());
}

// Types each character as a key press carrying its text, whatever script it belongs to.
void typeText(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        // Qt's key codes for ASCII letters and digits equal the upper-case character: 'o' gives
        // 0x4F, Qt::Key_O. For anything else, such as é or a space, only the text carries the
        // character.
        Qt::Key key = ch.isLetterOrNumber() && ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

QString shorten(const QString& s)
{
    QString t = s.left(40);
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return s.size() > 40 ? QStringLiteral("%1... (%2 chars)").arg(t).arg(s.size()) : t;
}

} // namespace

TMonkey::TMonkey(std::uint64_t seed)
    : seed_(seed)
    , random_(seed)
{
    // The skies and variants the pages draw come from the run's seed too, so that a failing
    // seed replays the same run.
    RandomizeFrom(seed);
    const auto& forms = Application->forms();
    if (identities().empty()) {
        for (TForm* f : forms)
            identities().push_back({ f->Caption(), CounterOf(f) });
    }
    // One flag per form, by index, for this run alone: a page shown by an earlier monkey counts as
    // unseen.
    everShown_.assign(forms.size(), false);
}

// Follows the order of the forms, not of the visits. Only check() sets the flags, so a page that
// came and went within one event is missing.
QStringList TMonkey::pagesReached() const
{
    QStringList reached;
    const auto& forms = Application->forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        if (everShown_[i])
            reached << forms[i]->Caption().trimmed();
    }
    return reached;
}

// typeAnswer() draws an index into this list, so adding, removing or moving an entry changes what
// a known seed types.
QStringList TMonkey::corpus()
{
    return {
        QString(),
        QStringLiteral("oui"),
        QStringLiteral("non"),
        QStringLiteral("Mercure"),
        QStringLiteral("vénus"),
        QStringLiteral("VÉNUS"),
        QStringLiteral("la lune et le soleil"),
        QStringLiteral("pleine lune"),
        QStringLiteral("premier quartier"),
        QStringLiteral("12"),
        QStringLiteral("-1"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("   "),
        QString(10000, QLatin1Char('a')),
        QStringLiteral("Ærøskøbing ŒUVRE çà ß"),
        QStringLiteral("月亮和太阳 Луна"),
        QStringLiteral("🌞🌛🪐 étoile ✨"),
        QStringLiteral("a\tb\x01\x1b[31m\r\n"),
        QStringLiteral("\u202Eשמש ירח\u202C"),
        QStringLiteral("<b>gras</b> &amp; %1 %s %n"),
    };
}

// Gives 0 to n-1. When n is 1 or less nothing is drawn, so the numbers a run consumes depend on
// the choices each page offered, and one more call shifts all the later ones.
int TMonkey::below(int n) { return n <= 1 ? 0 : int(random_() % std::uint64_t(n)); }

// The number counts the events finished before this one, so the first is #0. It is called before
// the act, which may change the page being named.
void TMonkey::note(const QString& event)
{
    history_.push_back(QStringLiteral("#%1 %2").arg(done_).arg(event));
    if (history_.size() > 40)
        history_.pop_front();
}

// Two visible pages give null just as none does. Within run() neither case reaches step(), because
// check() has already ended the run.
TForm* TMonkey::shownPage() const
{
    TForm* shown = nullptr;
    for (TForm* f : Application->forms()) {
        if (f->windowKind() == wkCourse && f->Visible())
            shown = shown ? nullptr : f;
    }
    return shown;
}

bool TMonkey::run(long events)
{
    // A modal box (the credits) would stop the run: it is closed as soon as it opens.
    QTimer closer;
    // With a zero interval it fires whenever an event loop is idle, the nested loop of a modal box
    // included. Without it, the click that opened the box would not return.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start();
    if (!check())
        return false;
    for (long i = 0; i < events; ++i) {
        step();
        // Posted events are delivered before the check, which would otherwise judge a page that is
        // still changing.
        QCoreApplication::processEvents();
        // Counted before the check, so eventsRun() includes the event that broke a rule.
        ++done_;
        if (!check())
            return false;
    }
    return true;
}

bool TMonkey::check()
{
    const auto& forms = Application->forms();
    int visible = 0;
    TForm* shown = nullptr;
    for (size_t i = 0; i < forms.size(); ++i) {
        TForm* f = forms[i];
        if (f->windowKind() != wkCourse) {
            if (f->Visible())
                everShown_[i] = true;
            continue;
        }
        if (f->Visible()) {
            ++visible;
            shown = f;
            // Only pages this run has already seen must be disabled when hidden; one not yet
            // visited may still be enabled from its building.
            everShown_[i] = true;
        } else if (everShown_[i] && f->Enabled()) {
            failure_ = QStringLiteral("%1 is hidden but still enabled").arg(f->Caption());
            return false;
        }
    }
    // Has to precede the tests below, which use `shown`: it is null when the count is 0 and merely
    // the last one found when it is 2 or more.
    if (visible != 1) {
        failure_ = QStringLiteral("%1 course pages are visible").arg(visible);
        return false;
    }
    if (!shown->Enabled()) {
        failure_ = QStringLiteral("the shown page %1 is disabled").arg(shown->Caption());
        return false;
    }
    size_t index = size_t(std::find(forms.begin(), forms.end(), shown) - forms.begin());
    const TIdentity& own = identities()[index];
    if (shown->Caption() != own.caption || TPageWindow::course()->windowTitle() != own.caption) {
        failure_ = QStringLiteral("the window reads \"%1\" over %2").arg(TPageWindow::course()->windowTitle(), own.caption);
        return false;
    }
    if (CounterOf(shown) != own.counter) {
        failure_ = QStringLiteral("%1 counts \"%2\" instead of \"%3\"").arg(own.caption, CounterOf(shown), own.counter);
        return false;
    }
    // Whatever the pupil did and whatever size the window took, every text shown stands whole
    // in its box.
    for (TForm* f : forms) {
        if (!f->Visible())
            continue;
        if (const QStringList misfits = TextsThatDoNotFit(f); !misfits.isEmpty()) {
            failure_ = misfits.join(QLatin1Char('\n'));
            return false;
        }
    }
    return true;
}

void TMonkey::step()
{
    TForm* help = nullptr;
    for (TForm* f : Application->forms()) {
        if (f->windowKind() == wkDialog && f->Visible())
            help = f;
    }
    TForm* page = shownPage();
    if (!page)
        return;
    if (help && below(3) != 0)
        page = help;
    // Now and then the pupil lands on any module page directly, as the navigation tests do,
    // so that pages behind a hard question are reached too.
    if (below(150) == 0) {
        // The page is looked up again because `page` may by now be the help window.
        jumpToPage(shownPage());
        return;
    }
    // An open answer box is what the page waits for: it is answered more often than not.
    if (!usableOf<TEdit>(page).empty() && below(2) == 0) {
        typeAnswer(page);
        return;
    }

    // The case labels are weights out of 20: six for buttons, three for typing, one for a key.
    // With an answer box open, typing comes to 1/2 + 1/2 x 3/20, or 57.5 % of the events that get
    // past the jump. An action that finds no usable control leaves no note but still counts as an
    // event.
    switch (below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        clickButton(page);
        break;
    case 6:
    case 7:
    case 8:
        chooseRadio(page);
        break;
    case 9:
        clickCheckBox(page);
        break;
    case 10:
        moveInList(page);
        break;
    case 11:
    case 12:
    case 13:
        typeAnswer(page);
        break;
    case 14:
    case 15:
        pressOnPage(page);
        break;
    case 16:
        pressKey(page);
        break;
    case 17:
    case 18:
        advanceTimers();
        break;
    default:
        // The help is closed even if this event was aimed at the page under it; resizing happens
        // only while no help is shown.
        if (help)
            closeHelp();
        else
            resizeWindow();
        break;
    }
}

void TMonkey::jumpToPage(TForm* from)
{
    std::vector<TForm*> pages;
    for (TForm* f : Application->forms()) {
        if (f->windowKind() == wkCourse && f != Application->MainForm() && f != from)
            pages.push_back(f);
    }
    if (pages.empty())
        return;
    TForm* to = pages[size_t(below(int(pages.size())))];
    const bool back = below(4) == 0;
    note(QStringLiteral("go straight from %1 to %2%3").arg(from->Caption(), to->Caption(), back ? QStringLiteral(" as if by PRECEDENT") : QString()));
    JumpTo(from, to, back);
}

void TMonkey::clickButton(TForm* page)
{
    std::vector<TButton*> buttons;
    for (TButton* b : usableOf<TButton>(page)) {
        // Quitting is tried elsewhere: here it would end the run.
        if (auto* bit = dynamic_cast<TBitBtn*>(b); bit && bit->kind() == bkClose)
            continue;
        buttons.push_back(b);
    }
    if (buttons.empty())
        return;
    // If this gives MENU or PRECEDENT, seven times in eight a second draw replaces it, and may
    // give either again. With those two and SUIVANT on the page, their share falls from 2/3 to 2/3
    // x (1/8 + 7/8 x 2/3), about 47 %.
    TButton* b = buttons[size_t(below(int(buttons.size())))];
    // A pupil mostly goes on: leaving the page is picked less often, so that runs go deep.
    if ((b->caption() == QLatin1String("MENU") || b->caption() == QLatin1String("PRECEDENT")) && below(8) != 0)
        b = buttons[size_t(below(int(buttons.size())))];
    note(QStringLiteral("click %1 on %2").arg(describe(b), page->Caption()));
    // Both the button's own press() and a mouse event are tried. The event is sent straight to the
    // button, so a control lying over it does not intercept it.
    if (below(2) == 0)
        b->press();
    else
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

void TMonkey::chooseRadio(TForm* page)
{
    auto groups = usableOf<TRadioGroup>(page);
    if (groups.empty())
        return;
    TRadioGroup* g = groups[size_t(below(int(groups.size())))];
    if (g->count() == 0)
        return;
    int i = below(g->count());
    if (below(3) == 0) {
        // From the keyboard: an arrow from a neighbouring item brings the focus onto item i,
        // and Space chooses it.
        const bool down = below(2) != 0;
        // Adding the count keeps the index from being negative: in a group of 4, reaching item 0
        // by Down starts from (-1 % 4 + 4) % 4 = 3, the last item, and reaching item 3 by Up
        // starts from 0.
        const int from = ((down ? i - 1 : i + 1) % g->count() + g->count()) % g->count();
        note(QStringLiteral("arrow to item %1 of %2 and Space on %3").arg(i).arg(describe(g), page->Caption()));
        g->button(from)->setFocus();
        QTest::keyClick(g->button(from), down ? Qt::Key_Down : Qt::Key_Up);
        // Space goes to whichever item the arrow left focused, and only if that is still in this
        // group. The window knows its focus widget even when it is not the active window.
        if (QWidget* focused = g->window()->focusWidget(); focused && g->isAncestorOf(focused))
            QTest::keyClick(focused, Qt::Key_Space);
    } else {
        note(QStringLiteral("choose item %1 of %2 on %3").arg(i).arg(describe(g), page->Caption()));
        QTest::mouseClick(g->button(i), Qt::LeftButton, {}, g->button(i)->rect().center());
    }
}

void TMonkey::clickCheckBox(TForm* page)
{
    auto boxes = usableOf<TCheckBox>(page);
    if (boxes.empty())
        return;
    TCheckBox* b = boxes[size_t(below(int(boxes.size())))];
    note(QStringLiteral("click %1 on %2").arg(describe(b), page->Caption()));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

void TMonkey::moveInList(TForm* page)
{
    auto lists = usableOf<TListBox>(page);
    if (lists.empty())
        return;
    TListBox* l = lists[size_t(below(int(lists.size())))];
    // below(0) is 0, so without this an empty list would be asked for a row it does not have.
    if (l->count() == 0)
        return;
    if (below(2) == 0) {
        int row = below(l->count());
        note(QStringLiteral("click row %1 of %2 on %3").arg(row).arg(describe(l), page->Caption()));
        // The row is scrolled into view first, since its rectangle is in viewport coordinates and
        // the click has to land within the viewport.
        l->scrollToItem(l->item(row));
        QRect r = l->visualItemRect(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    } else {
        note(QStringLiteral("arrow in %1 on %2").arg(describe(l), page->Caption()));
        l->SetFocus();
        QTest::keyClick(l, below(2) ? Qt::Key_Down : Qt::Key_Up);
    }
}

void TMonkey::typeAnswer(TForm* page)
{
    auto edits = usableOf<TEdit>(page);
    if (edits.empty())
        return;
    TEdit* e = edits[size_t(below(int(edits.size())))];
    const QStringList texts = corpus();
    QString text = texts[below(int(texts.size()))];
    bool enter = below(4) != 0;
    note(QStringLiteral("type \"%1\"%2 in %3 on %4").arg(shorten(text), enter ? QStringLiteral(" + Enter") : QString(),
        describe(e), page->Caption()));
    // Nothing empties the box first, so the text joins what earlier events left there, and an
    // empty text with Enter submits that as it stands.
    e->SetFocus();
    if (text.size() > 100)
        e->insert(text);
    else
        typeText(e, text);
    // Typing may itself have disabled the box; Enter is then left out, although the note announces
    // it.
    if (enter && e->Enabled())
        QTest::keyClick(e, below(2) ? Qt::Key_Return : Qt::Key_Enter);
}

void TMonkey::pressOnPage(TForm* page)
{
    // The point is in widget pixels. The note also divides it by the scale to give page pixels:
    // 300 at scale 1.5 reads 200.
    QPoint at(below(page->width()), below(page->height()));
    note(QStringLiteral("press at %1,%2 (page pixels about %3,%4) on %5")
             .arg(at.x())
             .arg(at.y())
             .arg(int(at.x() / page->scale()))
             .arg(int(at.y() / page->scale()))
             .arg(page->Caption()));
    QWidget* target = page->childAt(at);
    if (!target)
        target = page;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(page, at));
}

void TMonkey::pressKey(TForm* page)
{
    static const Qt::Key keys[] = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
        Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape, Qt::Key_F11 };
    Qt::Key key = keys[below(int(std::size(keys)))];
    // The focus is that of the whole application, so the key may reach the help window while the
    // note names the page under it.
    QWidget* target = QApplication::focusWidget();
    if (!target || !target->isVisible())
        target = page->pageWindow();
    note(QStringLiteral("key %1 to %2 on %3")
             .arg(QKeySequence(key).toString(), QString::fromLatin1(target->metaObject()->className()), page->Caption()));
    QTest::keyClick(target, key);
}

void TMonkey::advanceTimers()
{
    int ticks = 1 + below(30);
    note(QStringLiteral("advance every running timer by %1 ticks").arg(ticks));
    // Rounds are the outer loop, so the timers advance side by side, one tick each per round,
    // those of hidden forms included. The timers are listed anew each round because a tick may
    // create or delete some.
    for (int t = 0; t < ticks; ++t) {
        for (TForm* f : Application->forms()) {
            for (TTimer* timer : f->findChildren<TTimer*>())
                timer->fire();
        }
    }
}

void TMonkey::closeHelp()
{
    TForm* help = nullptr;
    for (TForm* f : Application->forms()) {
        if (f->windowKind() == wkDialog && f->Visible())
            help = f;
    }
    if (!help)
        return;
    if (below(2) == 0) {
        note(QStringLiteral("close the help window"));
        help->pageWindow()->close();
    } else {
        note(QStringLiteral("Escape on the help window"));
        QTest::keyClick(help->pageWindow(), Qt::Key_Escape);
    }
}

// The sizes go from very small to very large, one of them taller than wide. The check() that
// follows then measures the shown texts at the new size.
void TMonkey::resizeWindow()
{
    static const QSize sizes[] = { { 800, 553 }, { 1920, 1080 }, { 1024, 768 }, { 640, 480 }, { 333, 777 },
        { 2560, 1440 }, { 201, 139 } };
    QSize s = sizes[below(int(std::size(sizes)))];
    note(QStringLiteral("resize the window to %1x%2").arg(s.width()).arg(s.height()));
    TPageWindow::course()->resize(s);
}
