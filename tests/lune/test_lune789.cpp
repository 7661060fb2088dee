// The last three Moon pages as the pupil meets them: the tilted axis and the libration question
// with the parallax drawing it reveals, the cone of shadow and the penumbra, the solar eclipse
// and the end of the module.

#include "forms/Application.h"
#include "lune/UnitLune6.h"
#include "lune/UnitLune7.h"
#include "lune/UnitLune8.h"
#include "lune/UnitLune9.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <functional>
#include <memory>

// Drives three pages of a running course through their controls, then checks enabled and visible
// flags, focus, texts and single canvas pixels. The pages are shared by the whole run, so a test
// starts by opening its page, which is expected to put that page back in its starting state. Tests
// paired with a _data function run once per row of its table. Drawings are checked in two ways:
// sample points show that a fill arrived, and scans for stray pixels show that it stayed within
// its bounds. The macro makes TColor usable as a column type in those tables.
Q_DECLARE_METATYPE(TColor)

namespace {

// The part of the canvas that holds the eclipse drawings. QRect corners are inclusive, so right()
// is 349 and bottom() is 249.
const QRect ShadowPicture(0, 0, 350, 250);

// The rays drawn from the Sun's edges are lines with one pixel per column: right of the Sun's
// half-disc, a column of the drawing with more yellow pixels than rays means a fill got out.
QString raysOnly(TForm* page, int rays)
{
    // Starts at 41 because the Sun's half-disc fills the columns to its left with yellow, which
    // would count as far more pixels than there are rays.
    for (int x = 41; x < ShadowPicture.right(); ++x) {
        int n = 0;
        // The comparison yields 0 or 1, so n ends up as the number of yellow pixels in this
        // column.
        for (int y = ShadowPicture.top(); y <= ShadowPicture.bottom(); ++y)
            n += page->Canvas.Pixel(x, y) == clYellow;
        // Only an excess counts. A column with fewer yellow pixels than rays passes, so a ray that
        // stops or is covered by another shape is accepted.
        if (n > rays)
            return QStringLiteral("%1 yellow pixels in column %2").arg(n).arg(x);
    }
    // An empty string means success, so callers test isEmpty() and print the text otherwise.
    return QString();
}

} // namespace

// Qt Test calls the private slots in the order they are declared. They share one course and its
// global pages, so the page a test leaves on screen is where the next one starts.
class TestLune789 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Shows a page as SUIVANT would from wherever the course stands.
    template <class Page>
    Page* open(Page* page)
    {
        // The page being left may be the very page being opened, as happens between two rows of
        // one table. The rows still rely on a fresh start: the "shadow" rows of page 8 follow rows
        // that had already pressed Button1.
        GoForward(ShownPage(), page);
        // Tests read the canvas straight after open(), so pending painting has to be done before
        // returning.
        page->flushRepaint();
        return page;
    }

    // Works on page 7 only, and needs option 0 to have been chosen first, since Edit1 is hidden
    // and disabled until then.
    void answer(const QString& typed)
    {
        TypeAnswer(FormLune7->Edit1, typed);
    }

private slots:
    // Qt Test runs this slot once before all the others. The result is kept in a member so that
    // the course lives as long as the test object.
    void initTestCase() { app = StartCourse(); }

    void libraryPageOpensOnTheQuestion()
    {
        TFormLune7* p = open(FormLune7);
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->RadioGroup1->Enabled() && p->RadioGroup1->Visible());
        // An index of -1 means that neither option is selected yet.
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->Label4->Visible());
        // The list type is spelled out because the four pointers have different classes, from
        // which a plain braced list could not deduce a common type.
        for (TControl* c : std::initializer_list<TControl*> { p->Edit1, p->Edit2, p->Memo3, p->PaintBox2 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QVERIFY(!p->Label5->Visible() && !p->Label6->Visible());
        QVERIFY(p->Label2->Visible() && p->Label3->Visible());
        QCOMPARE(p->Memo2->line(1), QStringLiteral("balancement ? "));
    }

    // The expected rule is that the text contains "libration", whatever the case of its letters
    // and whatever surrounds it. Choice 0 asks for the name; choice 1 gives it at once, so its
    // typed column is not used.
    void theNameIsAskedOrGiven_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reply");
        const QString oui = QStringLiteral("Oui.");
        const QString non = QStringLiteral("Non, c'est la libration de la lune.");
        QTest::addRow("la libration") << 0 << QStringLiteral("la libration") << oui;
        QTest::addRow("upper case") << 0 << QStringLiteral("LIBRATION") << oui;
        QTest::addRow("mixed case in a sentence") << 0 << QStringLiteral("C'est la Libration, je crois.") << oui;
        // One letter short of the word, so a near miss must be refused.
        QTest::addRow("libation") << 0 << QStringLiteral("libation") << non;
        // Ignoring case must not also ignore accents: Ï is not taken for i.
        QTest::addRow("accented capital") << 0 << QStringLiteral("lÏbration") << non;
        QTest::addRow("empty") << 0 << QString() << non;
        QTest::addRow("non gives the name") << 1 << QString() << QStringLiteral("On l'appelle la libration de la lune.");
    }
    // Both choices must end in the same state, with the reply, the text and the drawing shown and
    // SUIVANT unlocked. Choice 0 has an extra stage before that, in which the page waits for the
    // typed name.
    void theNameIsAskedOrGiven()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, reply);
        TFormLune7* p = open(FormLune7);
        p->RadioGroup1->choose(choice);
        QVERIFY(!p->RadioGroup1->Enabled());
        const bool asked = choice == 0;
        QCOMPARE(p->Label4->Visible(), asked);
        QCOMPARE(p->Edit1->Visible(), asked);
        if (asked) {
            QVERIFY(p->Edit1->Enabled());
            QCOMPARE(p->focusedControl(), p->Edit1);
            // Help is locked while the name is awaited and is free again once the reply is shown.
            QVERIFY(!p->ButtonAide->Enabled());
            QVERIFY(!p->Edit2->Visible() && !p->Memo3->Visible() && !p->ButtonSuite->Enabled());
            // Keys other than Enter only edit the text.
            p->Edit1->typeKey('L');
            QCOMPARE(p->Edit1->text(), QStringLiteral("L"));
            QVERIFY(p->Edit1->Enabled() && !p->Edit2->Visible());
            answer(typed);
            QVERIFY(!p->Edit1->Enabled());
            // The field already held "L" from the key above, so equality also shows that the
            // answer replaced it: "libation" must not become "Llibation", and the empty row must
            // leave nothing.
            QCOMPARE(p->Edit1->text(), typed);
        }
        QCOMPARE(p->Edit2->text(), reply);
        QVERIFY(p->Edit2->Visible() && p->Edit2->Enabled());
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(p->PaintBox2->Visible() && p->PaintBox2->Enabled());
        QVERIFY(p->Label5->Visible() && p->Label6->Visible());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QCOMPARE(p->Memo3->line(12), QStringLiteral("Et si on parlait maintenant des éclipses ..."));
        // The question is answered once.
        p->RadioGroup1->choose(1 - choice);
        // 1 - choice picks the other option, 0 for 1 and 1 for 0. If it were still accepted, the
        // reply would change.
        QCOMPARE(p->Edit2->text(), reply);
    }

    // Two rows leave the page with the question pending and one after the reply, because different
    // controls are locked or revealed in each case.
    void comingBackOpensTheQuestionAgain_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<bool>("named");
        QTest::addRow("MENU while the name is awaited") << QStringLiteral("MENU") << false;
        QTest::addRow("PRECEDENT while the name is awaited") << QStringLiteral("PRECEDENT") << false;
        QTest::addRow("SUIVANT after the name") << QStringLiteral("SUIVANT") << true;
    }
    void comingBackOpensTheQuestionAgain()
    {
        QFETCH(QString, leaveBy);
        QFETCH(bool, named);
        TFormLune7* p = open(FormLune7);
        p->RadioGroup1->choose(0);
        // This only puts text in the field; without Enter it is not an answer. It gives the return
        // visit something to clear even in the rows that leave early.
        p->Edit1->setText(QStringLiteral("libration"));
        if (named)
            p->Edit1->typeKey(KeyReturn);
        // Confirms the starting point of each row: AIDE is locked while the name is pending and
        // free after the reply.
        QCOMPARE(p->ButtonAide->Enabled(), named);
        NavButtonOf(p, qPrintable(leaveBy))->press();
        // Only checks that the page was left, since the three buttons lead to different places.
        QVERIFY(ShownPage() != p);
        QVERIFY(!p->Visible() && !p->Enabled());

        open(p);
        // AIDE, locked by the unanswered "oui", is free again.
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->RadioGroup1->Enabled());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->Label4->Visible());
        for (TEdit* e : { p->Edit1, p->Edit2 }) {
            // Both fields must be emptied as well as hidden, or the old answer would reappear at
            // the next "oui".
            QCOMPARE(e->text(), QString());
            QVERIFY(!e->Visible() && !e->Enabled());
        }
        QVERIFY(!p->Memo3->Visible() && !p->PaintBox2->Visible());
        QVERIFY(!p->Label5->Visible() && !p->Label6->Visible());
        // This point lies in the sky of the parallax drawing, which is aqua once revealed. White
        // therefore shows that the drawing made in the SUIVANT row has been erased, not just that
        // its controls are hidden.
        QCOMPARE(WrongPixels(p->Canvas, { { 100, 280 } }, clWhite), QString());
    }

    // The direction of arrival matters: open() arrives forwards and leaves PRECEDENT enabled,
    // while stepping back from page 8 must lock it so that the pupil cannot step back twice in a
    // row.
    void reachedBackwardsItsPrecedentIsLocked()
    {
        open(FormLune8);
        FormLune8->ButtonPreced->press();
        QCOMPARE(ShownPage(), FormLune7);
        QVERIFY(!FormLune7->ButtonPreced->Enabled());
        QVERIFY(FormLune7->ButtonAide->Enabled());
    }

    // Each row names one pixel and its colour, before or after the parallax drawing is revealed.
    void libraryDrawings_data()
    {
        QTest::addColumn<bool>("revealed");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<TColor>("colour");
        QTest::addRow("sky") << false << QPoint(70, 20) << clAqua;
        QTest::addRow("Earth") << false << QPoint(110, 50) << clBlue;
        QTest::addRow("Earth's axis") << false << QPoint(120, 25) << clBlue;
        QTest::addRow("Earth's axis beyond the disc") << false << QPoint(120, 75) << clBlue;
        QTest::addRow("Moon 1") << false << QPoint(15, 52) << clWhite;
        QTest::addRow("Moon 1's axis, lower end") << false << QPoint(12, 82) << clWhite;
        QTest::addRow("Moon 2") << false << QPoint(215, 52) << clWhite;
        QTest::addRow("Moon 2's axis, upper end") << false << QPoint(227, 22) << clWhite;
        QTest::addRow("pole 1, towards the Earth") << false << QPoint(24, 41) << clRed;
        // The same offset from the Moon's sample point as pole 1, moved 200 pixels right: (24, 41)
        // becomes (224, 41). The tilt is unchanged, so with the Earth near x = 110 the pole leans
        // towards it on the left and away from it on the right.
        QTest::addRow("pole 2, away from the Earth") << false << QPoint(224, 41) << clRed;
        // The same point is tested again as aqua in the next row, so the pair shows that the
        // choice is what draws the picture.
        QTest::addRow("parallax hidden at first") << false << QPoint(100, 280) << clWhite;
        QTest::addRow("parallax sky") << true << QPoint(100, 280) << clAqua;
        QTest::addRow("parallax Earth") << true << QPoint(30, 320) << clBlue;
        QTest::addRow("parallax Moon") << true << QPoint(160, 318) << clWhite;
        QTest::addRow("observer Y") << true << QPoint(30, 298) << clBlack;
        QTest::addRow("observer X") << true << QPoint(30, 341) << clBlack;
        QTest::addRow("lunar mountain") << true << QPoint(160, 330) << clRed;
        // Only four pixels below the red point of the previous row, which keeps the mountain
        // small.
        QTest::addRow("beside the mountain") << true << QPoint(160, 334) << clAqua;
    }
    // Choice 1 is used to reveal the drawing because it needs no typed answer.
    void libraryDrawings()
    {
        QFETCH(bool, revealed);
        QFETCH(QPoint, where);
        QFETCH(TColor, colour);
        TFormLune7* p = open(FormLune7);
        if (revealed)
            p->RadioGroup1->choose(1);
        p->flushRepaint();
        QCOMPARE(WrongPixels(p->Canvas, { where }, colour), QString());
    }

    void shadowPageOpensOnItsFirstPicture()
    {
        TFormLune8* p = open(FormLune8);
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->Button1->Enabled());
        // SUIVANT is still locked here, so the focus goes to the button that moves the page on.
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(!p->Memo3->Visible() && !p->Memo3->Enabled());
    }

    // Both pictures of page 8: what each fill covers, and that no fill got out of its zone.
    void shadowAndPenumbra_data()
    {
        QTest::addColumn<bool>("penumbra");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<TColor>("colour");
        // These points keep their colour in both pictures, so each is listed twice, with the
        // picture's name in front to keep the row names distinct.
        for (bool pen : { false, true }) {
            const char* pic = pen ? "penumbra" : "shadow";
            QTest::addRow("%s: Sun", pic) << pen << QPoint(20, 140) << clYellow;
            QTest::addRow("%s: Sun's top", pic) << pen << QPoint(2, 95) << clYellow;
            QTest::addRow("%s: above the Sun", pic) << pen << QPoint(2, 60) << clAqua;
            QTest::addRow("%s: between Sun and Earth", pic) << pen << QPoint(100, 140) << clAqua;
            QTest::addRow("%s: Earth's day side", pic) << pen << QPoint(190, 140) << clBlue;
            QTest::addRow("%s: Earth's night side", pic) << pen << QPoint(210, 140) << clBlack;
            QTest::addRow("%s: Moon", pic) << pen << QPoint(230, 180) << clWhite;
            QTest::addRow("%s: sky top left", pic) << pen << QPoint(100, 10) << clAqua;
            QTest::addRow("%s: sky bottom right", pic) << pen << QPoint(340, 240) << clAqua;
        }
        QTest::addRow("shadow: cone") << false << QPoint(300, 140) << clGray;
        QTest::addRow("shadow: cone near the Earth") << false << QPoint(225, 140) << clGray;
        QTest::addRow("shadow: above the cone") << false << QPoint(300, 100) << clAqua;
        QTest::addRow("shadow: below the cone") << false << QPoint(300, 180) << clAqua;
        QTest::addRow("shadow: beyond the tip") << false << QPoint(348, 140) << clAqua;
        // The same point is grey in the first picture. The second one reverses the areas: the cone
        // turns from grey to aqua, while the zones around it and the area beyond the tip turn from
        // aqua to silver.
        QTest::addRow("penumbra: cone keeps the sky") << true << QPoint(300, 140) << clAqua;
        QTest::addRow("penumbra: upper zone") << true << QPoint(300, 100) << clSilver;
        QTest::addRow("penumbra: lower zone") << true << QPoint(300, 180) << clSilver;
        QTest::addRow("penumbra: beyond the tip") << true << QPoint(348, 140) << clSilver;
        QTest::addRow("penumbra: above the upper zone") << true << QPoint(300, 40) << clAqua;
        QTest::addRow("penumbra: below the lower zone") << true << QPoint(300, 230) << clAqua;
    }
    // Each row checks its own pixel, then scans the whole picture for colour outside its bounds,
    // so a leak is caught even where no row has a sample point.
    void shadowAndPenumbra()
    {
        QFETCH(bool, penumbra);
        QFETCH(QPoint, where);
        QFETCH(TColor, colour);
        TFormLune8* p = open(FormLune8);
        if (penumbra)
            p->Button1->press();
        p->flushRepaint();
        QCOMPARE(WrongPixels(p->Canvas, { where }, colour), QString());
        // The Sun's fill stays in its half-disc, the grey in the cone behind the Earth, the
        // silver right of where the penumbra's edges meet the Earth's.
        // Right of the Sun, yellow is only the rays: one pixel of each per column.
        const QString rays = raysOnly(p, penumbra ? 4 : 2);
        QVERIFY2(rays.isEmpty(), qPrintable(rays));
        // The lambda tells where grey is allowed, here x from 200 to 330 and y from 120 to 160.
        // The result is empty when no grey pixel lies outside that box.
        const QString grey = StrayPixel(p->Canvas, ShadowPicture, clGray, [](QPoint q) {
            return q.x() >= 200 && q.x() <= 330 && q.y() >= 120 && q.y() <= 160;
        });
        QVERIFY2(grey.isEmpty(), qPrintable(grey));
        const QString silver = StrayPixel(p->Canvas, ShadowPicture, clSilver, [](QPoint q) { return q.x() >= 195; });
        QVERIFY2(silver.isEmpty(), qPrintable(silver));
    }

    // Button1 works once per visit: it locks itself, reveals the text, and hands the focus to
    // SUIVANT, which it has just unlocked.
    void suiteRevealsTheSolarEclipseAnnounce()
    {
        TFormLune8* p = open(FormLune8);
        p->Button1->press();
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(p->ButtonAide->Enabled());
    }

    // The penumbra belongs to the press of Button1, not to the page's own painting. It survives
    // the help being opened and closed, but repainting the area draws the first picture again.
    void penumbraStaysUnderTheHelpAndGoesOnARepaint()
    {
        TFormLune8* p = open(FormLune8);
        p->Button1->press();
        p->flushRepaint();
        QCOMPARE(p->Canvas.Pixel(300, 100), clSilver);
        p->ButtonAide->press();
        QVERIFY(CloseHelp(p));
        QCOMPARE(p->Canvas.Pixel(300, 100), clSilver);
        // Aqua inside the cone rules out the first picture, in which this point is grey.
        QCOMPARE(p->Canvas.Pixel(300, 140), clAqua);
        // A repaint of the drawing brings back the first picture.
        p->invalidate(ShadowPicture);
        p->flushRepaint();
        QCOMPARE(p->Canvas.Pixel(300, 100), clAqua);
        QCOMPARE(p->Canvas.Pixel(300, 140), clGray);
        // Only the drawing goes back. The controls keep their state after the press, so Button1
        // stays locked until the page is shown again.
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->Memo3->Visible());
    }

    // Coming back from page 9 resets both the drawing and the controls, so SUIVANT has to be
    // earned again. PRECEDENT is locked because the page was reached backwards.
    void shadowPageShownAgainStartsOver()
    {
        TFormLune8* p = open(FormLune8);
        p->Button1->press();
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormLune9);
        FormLune9->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        p->flushRepaint();
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(p->Button1->Enabled());
        QVERIFY(!p->Memo3->Visible());
        QVERIFY(!p->ButtonSuite->Enabled());
        QCOMPARE(p->Canvas.Pixel(300, 140), clGray);
        QCOMPARE(p->Canvas.Pixel(300, 100), clAqua);
    }

    // The Moon now stands between the Sun and the Earth, and its cone ends at the Earth's day
    // side: grey at x = 178, blue at x = 190. There is a single picture, so the table needs no
    // column to select one.
    void solarEclipse_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<TColor>("colour");
        QTest::addRow("Sun") << QPoint(20, 140) << clYellow;
        QTest::addRow("between Sun and Moon") << QPoint(100, 140) << clAqua;
        QTest::addRow("Moon's day side") << QPoint(144, 140) << clWhite;
        QTest::addRow("Moon's night side") << QPoint(155, 140) << clBlack;
        QTest::addRow("shadow cone") << QPoint(170, 140) << clGray;
        QTest::addRow("shadow cone at the Earth") << QPoint(178, 140) << clGray;
        QTest::addRow("above the cone") << QPoint(170, 125) << clAqua;
        QTest::addRow("below the cone") << QPoint(170, 155) << clAqua;
        QTest::addRow("Earth's day side") << QPoint(190, 140) << clBlue;
        QTest::addRow("Earth's night side") << QPoint(210, 140) << clBlack;
        QTest::addRow("beyond the Earth") << QPoint(300, 140) << clAqua;
        QTest::addRow("sky top right") << QPoint(340, 10) << clAqua;
    }
    void solarEclipse()
    {
        QFETCH(QPoint, where);
        QFETCH(TColor, colour);
        TFormLune9* p = open(FormLune9);
        QCOMPARE(WrongPixels(p->Canvas, { where }, colour), QString());
        // Grey is allowed only from the Moon to the near edge of the Earth, x from 150 to 181.
        const QString grey = StrayPixel(p->Canvas, ShadowPicture, clGray, [](QPoint q) {
            return q.x() >= 150 && q.x() <= 181 && q.y() >= 128 && q.y() <= 152;
        });
        QVERIFY2(grey.isEmpty(), qPrintable(grey));
        const QString rays = raysOnly(p, 2);
        QVERIFY2(rays.isEmpty(), qPrintable(rays));
    }

    // Space, typing and Enter take the pupil from the question to the last page.
    void theKeyboardAloneGoesThrough()
    {
        TPageWindow* window = TPageWindow::course();
        // Real key events go to the widget that has the focus, and QApplication::focusWidget() is
        // null unless one of the application's windows is active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        TFormLune7* p7 = open(FormLune7);
        QCOMPARE(p7->focusedControl(), p7->RadioGroup1);
        // The other tests call the controls directly; here the focused widget is looked up again
        // for every key, so a page that fails to move the focus breaks the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(p7->RadioGroup1->itemIndex(), 0);
        QCOMPARE(p7->focusedControl(), p7->Edit1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("libration"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(p7->Edit2->text(), QStringLiteral("Oui."));
        // The Enter that answered does not also press SUIVANT.
        QCOMPARE(ShownPage(), p7);
        QCOMPARE(p7->focusedControl(), p7->ButtonSuite);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ShownPage(), FormLune8);
        QCOMPARE(FormLune8->focusedControl(), FormLune8->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(FormLune8->Memo3->Visible());
        QCOMPARE(FormLune8->focusedControl(), FormLune8->ButtonSuite);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(ShownPage(), FormLune9);
        QCOMPARE(FormLune9->focusedControl(), FormLune9->ButtonMenu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ShownPage(), FormMenu);
    }

    void moduleEndsOnMenu()
    {
        TFormLune9* p = open(FormLune9);
        // The last page has no next button at all, rather than a locked one, so the pointer itself
        // is null.
        QVERIFY(!p->ButtonSuite);
        QVERIFY(!NavButtonOf(p, "SUIVANT"));
        QCOMPARE(CounterOf(p), QStringLiteral("9/9"));
        QCOMPARE(p->Label2->caption(), QStringLiteral("Fin du troisième module."));
        QVERIFY(p->Label2->Visible());
        QCOMPARE(p->focusedControl(), p->ButtonMenu);
        // Back to page 8 and forward again: MENU has the focus on every show.
        p->ButtonPreced->press();
        // Returning to page 8 has locked its SUIVANT again, so Button1 must be pressed first.
        FormLune8->Button1->press();
        FormLune8->ButtonSuite->press();
        QCOMPARE(ShownPage(), p);
        QCOMPARE(p->focusedControl(), p->ButtonMenu);
        p->ButtonAide->press();
        QVERIFY(CloseHelp(p));
        // A point in the Moon's shadow cone, still grey after the help has been closed over it.
        QCOMPARE(p->Canvas.Pixel(170, 140), clGray);
        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestLune789)
#include "test_lune789.moc"
