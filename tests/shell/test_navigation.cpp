// Moving through the course: the page set, the four modules walked page by page, the menu and
// the state it renews.

#include "forms/Application.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

namespace {

// Drives the course by its own buttons and checks which page is shown, what its title and counter
// say and which navigation buttons are open. One course is started before the first test and
// shared by all of them, so a test may find the page that the one before it left open. The table
// ties a menu button to a run of indexes in the page set, and the walking tests step through it
// with forward and shownPage. The test that closes the course window has to stay last, as the
// program is terminated after it.
struct TModule {
    const char* name;
    // A pointer to member, so that the table can be filled before the menu form exists; the button
    // is looked up through FormMenu when a test presses it.
    TButton* TFormMenu::*entry;
    int first; // index of the module's first page in the page set
    int pages;
};

// Index 0 is the menu and index 11 the help page, so the first module takes 1 to 10 and the second
// starts at 12. The last one ends at 32 + 9 - 1 = 40, the end of the 41 pages.
const TModule Modules[] = {
    { "soleil", &TFormMenu::Button1, 1, 10 },
    { "jour", &TFormMenu::Button2, 12, 11 },
    { "lune", &TFormMenu::Button3, 23, 9 },
    { "planetes", &TFormMenu::Button4, 32, 9 },
};

// Goes on as a pupil who has worked the page through: SUIVANT is then enabled.
void forward(TForm* page)
{
    TButton* suite = NavButtonOf(page, "SUIVANT");
    suite->SetEnabled(true);
    suite->press();
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    const std::vector<TForm*>& pages() const { return app->forms(); }

    // Exactly one course page is visible and enabled; every other one is hidden.
    TForm* shownPage()
    {
        // Gives null when no page is visible, when two are, or when the one visible page is
        // disabled, so that a comparison with the expected page fails in all three cases.
        TForm* shown = nullptr;
        for (TForm* p : pages()) {
            // The help opens over a page that stays visible, so it is not counted.
            if (p == FormAide)
                continue;
            if (p->Visible()) {
                if (shown)
                    return nullptr;
                shown = p;
            }
        }
        return shown && shown->Enabled() ? shown : nullptr;
    }

    void backToMenu()
    {
        TForm* shown = shownPage();
        if (shown != FormMenu)
            NavButtonOf(shown, "MENU")->press();
    }

private slots:
    void initTestCase()
    {
        app = StartCourse();
    }

    void startUpShowsOnlyTheMenu()
    {
        QCOMPARE(int(pages().size()), 41);
        QCOMPARE(Application->MainForm(), FormMenu);
        QCOMPARE(shownPage(), FormMenu);
        QStringList captions;
        for (TForm* p : pages())
            captions << p->Caption();
        QCOMPARE(captions.mid(0, 13),
            (QStringList { "Menu ", "SOLEIL_1", "SOLEIL_2", "Soleil_3", "SOLEIL_4", "Soleil_5", "Soleil_6", "Soleil_7",
                "Soleil_8", "Soleil_9", "Soleil_10", "AIDE", "Jour_1" }));
        QCOMPARE(captions.mid(32),
            (QStringList { "planète_1", "Planète_2", "planète_3", "Planète_4", "planète_5", "Planète_6", "Planète_7",
                "Planète_8", "Planète_9" }));
        QCOMPARE(TPageWindow::course()->windowTitle(), QStringLiteral("Menu "));
    }

    void eachModuleWalksForwardAndBackOneStepAtATime_data()
    {
        QTest::addColumn<int>("module");
        for (int m = 0; m < 4; ++m)
            QTest::addRow("%s", Modules[m].name) << m;
    }
    void eachModuleWalksForwardAndBackOneStepAtATime()
    {
        QFETCH(int, module);
        const TModule& mod = Modules[module];
        backToMenu();
        (FormMenu->*mod.entry)->press();
        for (int k = 1; k <= mod.pages; ++k) {
            // k counts from 1 as the page's counter does: in the second module k = 3 gives index
            // 12 + 3 - 1 = 14, and the counter must read 3/11.
            TForm* page = pages()[size_t(mod.first + k - 1)];
            QCOMPARE(shownPage(), page);
            QCOMPARE(TPageWindow::course()->windowTitle(), page->Caption());
            QCOMPARE(CounterOf(page), QStringLiteral("%1/%2").arg(k).arg(mod.pages));
            TButton* preced = NavButtonOf(page, "PRECEDENT");
            if (k == 1)
                QVERIFY(!preced || (!preced->Visible() && !preced->Enabled()));
            else
                QVERIFY(preced->Enabled());
            TButton* suite = NavButtonOf(page, "SUIVANT");
            // SUIVANT is missing on the last page and on no other, so the walk is left standing
            // there when the loop ends.
            QCOMPARE(suite == nullptr, k == mod.pages);
            if (suite)
                forward(page);
        }
        // Back one page: PRECEDENT is then locked until the pupil goes forward again.
        TForm* last = shownPage();
        NavButtonOf(last, "PRECEDENT")->press();
        TForm* before = shownPage();
        // The page before the last is at first + pages - 2: 1 + 10 - 2 = 9 in the first module.
        QCOMPARE(before, pages()[size_t(mod.first + mod.pages - 2)]);
        QVERIFY(Shared().Retour);
        QVERIFY(!NavButtonOf(before, "PRECEDENT")->Enabled());
        QVERIFY(!last->Enabled());
        forward(before);
        QVERIFY(!Shared().Retour);
        QCOMPARE(shownPage(), last);
        QVERIFY(NavButtonOf(last, "PRECEDENT")->Enabled());
    }

    void menuFromAnyPageRenewsTheSharedState()
    {
        for (const TModule& mod : Modules) {
            for (int k = 1; k <= mod.pages; ++k) {
                backToMenu();
                (FormMenu->*mod.entry)->press();
                for (int step = 1; step < k; ++step)
                    forward(shownPage());
                // Values that a renewed state cannot have: 7 lies outside the 0 to 2 of a fresh
                // draw, so a MENU button that renews nothing is caught.
                Shared().Reponses.fill(true);
                Shared().Retour = true;
                Shared().Tirage = 7;
                NavButtonOf(shownPage(), "MENU")->press();
                QCOMPARE(shownPage(), FormMenu);
                QVERIFY(!Shared().Retour);
                QVERIFY(Shared().Tirage >= 0 && Shared().Tirage <= 2);
                for (bool r : Shared().Reponses)
                    QVERIFY(!r);
            }
        }
    }

    void tirageIsDrawnFromAllThreeVariants()
    {
        QSet<int> seen;
        // Stops once the three values have been seen; with an even draw, 200 rounds that miss one
        // are next to impossible.
        for (int i = 0; i < 200 && seen.size() < 3; ++i) {
            FormMenu->Button1->press();
            NavButtonOf(shownPage(), "MENU")->press();
            seen.insert(Shared().Tirage);
        }
        QCOMPARE(seen.size(), 3);
    }

    void helpOpensOverThePageAndLeavesItWithoutFocus()
    {
        backToMenu();
        FormMenu->Button3->press();
        TForm* page = shownPage();
        TButton* aide = NavButtonOf(page, "AIDE");
        // The focus is put on the button first, so that finding none afterwards shows that opening
        // the help took it away.
        aide->SetFocus();
        aide->press();
        QVERIFY(FormAide->Visible());
        QCOMPARE(shownPage(), page);
        QCOMPARE(page->focusedControl(), nullptr);
        // Pending repaints are carried out before the count is read, and again once the help is
        // closed, so that a repaint asked for by the closing would show.
        page->flushRepaint();
        int repaints = page->repaintCount();
        FormAide->pageWindow()->close();
        QVERIFY(!FormAide->Visible());
        page->flushRepaint();
        // The page comes back as it stood: no paint handler runs.
        QCOMPARE(page->repaintCount(), repaints);
        QCOMPARE(shownPage(), page);

        // Escape closes the help too.
        NavButtonOf(page, "AIDE")->press();
        QVERIFY(FormAide->Visible());
        QCOMPARE(FormAide->pageWindow()->windowTitle(), QStringLiteral("AIDE"));
        FormAide->pageWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FormAide->pageWindow()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : FormAide->pageWindow(), Qt::Key_Escape);
        QVERIFY(!FormAide->Visible());
    }

    void firstPagesCarryTheInformationMemo()
    {
        struct {
            TForm* page;
            int lines;
            bool readOnly;
        } const cases[] = {
            { pages()[1], 4, false },
            { pages()[12], 4, true },
            { pages()[23], 6, true },
            { pages()[32], 6, true },
            { FormAide, 4, true },
        };
        for (const auto& c : cases) {
            TMemo* m = nullptr;
            for (TControl* ctl : c.page->controls()) {
                // The first letter is left out of the search because the help page's heading does
                // not start with I; that difference is checked below.
                if (auto* mm = dynamic_cast<TMemo*>(ctl); mm && mm->line(0).endsWith(QLatin1String("NFORMATION IMPORTANTE")))
                    m = mm;
            }
            QVERIFY2(m, qPrintable(c.page->Caption()));
            QCOMPARE(m->lineCount(), c.lines);
            QCOMPARE(m->isReadOnly(), c.readOnly);
            QCOMPARE(m->line(0).startsWith(QLatin1Char('I')), c.page != FormAide);
            QVERIFY(m->line(3).contains(QStringLiteral("\"Entrée\"")));
        }
    }

    // Runs last: closing the course window from a module page ends the program.
    void zClosingTheWindowFromAnyPageEndsTheProgram()
    {
        // QtTest runs the slots in the order they are declared, so it is the place in the class,
        // not the z, that keeps this test last.
        backToMenu();
        FormMenu->Button4->press();
        QVERIFY(!Application->Terminated());
        TPageWindow::course()->close();
        QVERIFY(Application->Terminated());
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
