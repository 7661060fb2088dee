// The page and control behaviours every page of the course relies on.

#include "forms/Application.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/fast/Tuning.h"
#include "tests/support/CourseSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// A page that records what the form layer did to it.
class TProbePage : public TForm {
public:
    TProbePage()
        : TForm(QStringLiteral("Probe"))
    {
        Button1 = button({ 10, 10, 100, 30 }, QStringLiteral("Un"), [this] { log << "Button1"; });
        Button2 = button({ 10, 50, 100, 30 }, QStringLiteral("Deux"), [this] { log << "Button2"; });
        Edit1 = edit({ 10, 90, 100, 24 }, [this](int key) {
            log << QStringLiteral("key %1").arg(key);
            if (key == KeyReturn) {
                Edit1->SetEnabled(false);
                Button1->SetFocus();
            }
        });
        Label1 = label({ 300, 300, 0, 0 }, QStringLiteral("Étiquette"));
        PaintBox1 = paintBox({ 0, 0, 200, 200 }, [this] {
            log << "PaintBox1Paint";
            Canvas.Brush.setColor(clNavy);
            Canvas.Rectangle(0, 0, 200, 200);
        });
        PaintBox2 = paintBox({ 400, 0, 100, 100 }, [this] { log << "PaintBox2Paint"; });
        Timer1 = timer(1000, [this] { ++ticks; });
    }

    void FormShow() override
    {
        visibleInShow = Visible();
        log << "FormShow";
        if (focusInShow)
            focusInShow->SetFocus();
    }
    void FormPaint() override { log << "FormPaint"; }
    void FormMouseDown(int X, int Y) override { presses << QPoint(X, Y); }

    TButton* Button1;
    TButton* Button2;
    TEdit* Edit1;
    TLabel* Label1;
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox2;
    TTimer* Timer1;

    TButton* focusInShow = nullptr;
    bool visibleInShow = false;
    QStringList log;
    QList<QPoint> presses;
    int ticks = 0;
};

// A page holding one picture, built through the application as the course builds its pages.
class TPicturePage : public TForm {
public:
    TPicturePage()
        : TForm(QStringLiteral("Picture"))
    {
        Image1 = image({ 16, 304, 345, 185 }, QStringLiteral(":/pictures/menu.svg"));
    }
    TImage* Image1;
};

// A page whose labels and buttons are set up step by step in its constructor, as the course's
// pages set theirs: text, then alignment, colour, font, another text.
class TSteppedPage : public TForm {
public:
    TSteppedPage()
        : TForm(QStringLiteral("Stepped"))
        , builtDeferred(building())
    {
        Title = label({ 0, 8, 801, 57 }, QStringLiteral("VELUNDRA"));
        Title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Title->setColor(clAqua);
        Title->setFont({ .name = QStringLiteral("Bimini"), .height = 32, .bold = true });
        Row = label({ 384, 480, 0, 0 }, QStringLiteral("Quitter"));
        Row->setFont({ .name = QStringLiteral("Arial"), .height = 16, .bold = true, .color = clRed });
        Row->setCaption(QStringLiteral("Quitter le cours"));
        Narrow = label({ 10, 100, 150, 20 }, QStringLiteral("Un texte un peu trop long pour sa boîte"));
        Narrow->setFontColor(clBlue);
        About = button({ 16, 504, 153, 40 }, QStringLiteral("Suivant"), {});
        About->setFont({ .height = 21, .bold = true, .italic = true, .color = clRed });
        About->setCaption(QStringLiteral("A propos..."));
        Close = bitBtn({ 616, 472, 97, 33 }, bkClose, QStringLiteral("&Fermer"));
    }
    const bool builtDeferred;
    TLabel* Title;
    TLabel* Row;
    TLabel* Narrow;
    TButton* About;
    TBitBtn* Close;
};

// A page of the help's kind: it opens in a window of its own over the course page.
class TOverPage : public TForm {
public:
    TOverPage()
        : TForm(QStringLiteral("Over"), wkDialog)
    {
    }
};

// Gathers the areas a widget is asked to paint.
struct TPaintsSeen : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Where the focus stands after keys pressed in a radio group, when it is not on one of its
// items: the answer box before the group, the button after it, or anywhere but the group.
enum TFocusBesideGroup { BeforeGroup = -1, AfterGroup = -2, OutsideGroup = -3 };

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private:
    TProbePage* page = nullptr;
    TProbePage* other = nullptr;

    // What the event loop does when the window is due to paint.
    static void deliverPaints() { QCoreApplication::sendPostedEvents(TPageWindow::course(), QEvent::UpdateRequest); }

    void showActive(TForm* p)
    {
        p->Show();
        p->flushRepaint();
        TPageWindow* w = TPageWindow::course();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void initTestCase()
    {
        TPageWindow::course()->resize(800, 553);
    }

    void init()
    {
        page = new TProbePage;
        other = new TProbePage;
    }

    void cleanup()
    {
        delete page;
        delete other;
        page = other = nullptr;
    }

    void showRunsHandlerOnceVisibleThenPaints()
    {
        page->Show();
        QVERIFY(page->visibleInShow);
        page->Show();
        QCOMPARE(page->log, QStringList { "FormShow" });
        page->flushRepaint();
        QCOMPARE(page->log, (QStringList { "FormShow", "FormPaint", "PaintBox1Paint", "PaintBox2Paint" }));
        QCOMPARE(page->repaintCount(), 1);
        page->log.clear();
        page->Hide();
        page->flushRepaint();
        QVERIFY(page->log.isEmpty());
        QVERIFY(!page->Visible());
    }

    void repaintIsDeferredAndMerged()
    {
        page->Show();
        page->PaintBox2->SetVisible(false);
        page->PaintBox2->SetVisible(true);
        QCOMPARE(page->repaintCount(), 0);
        QTRY_COMPARE(page->repaintCount(), 1);
    }

    void paintBoxAreaRepaintErasesAndClips()
    {
        page->Show();
        page->flushRepaint();
        QCOMPARE(page->Canvas.Pixel(50, 50), clNavy);
        // Drawing made by a handler stays until a repaint covers it.
        page->Canvas.SetPixel(450, 50, clRed);
        page->Canvas.SetPixel(700, 400, clRed);
        page->log.clear();
        page->PaintBox2->SetVisible(false);
        page->flushRepaint();
        // Only the hidden box's area was repainted: the form handler ran, no box handler met it.
        QCOMPARE(page->log, QStringList { "FormPaint" });
        QCOMPARE(page->Canvas.Pixel(450, 50), clWhite);
        QCOMPARE(page->Canvas.Pixel(700, 400), clRed);
        QCOMPARE(page->Canvas.Pixel(50, 50), clNavy);
    }

    void focusMovesAreIgnoredOnHiddenOrDisabledPages()
    {
        other->Button1->SetFocus();
        QCOMPARE(other->focusedControl(), nullptr);
        showActive(page);
        other->Button2->SetFocus();
        QCOMPARE(page->focusedControl(), nullptr);
        page->Button2->SetFocus();
        QCOMPARE(page->focusedControl(), page->Button2);
        page->Disable();
        page->Button1->SetFocus();
        QVERIFY(page->focusedControl() != page->Button1);
        page->Enable();
    }

    void focusInShowHandlerWorks()
    {
        page->focusInShow = page->Button2;
        showActive(page);
        QCOMPARE(page->focusedControl(), page->Button2);
    }

    void disablingOrHidingTheFocusedControlLeavesNoFocus_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::addRow("disabled") << false;
        QTest::addRow("hidden") << true;
    }
    void disablingOrHidingTheFocusedControlLeavesNoFocus()
    {
        QFETCH(bool, hide);
        showActive(page);
        page->Button1->SetFocus();
        if (hide)
            page->Button1->SetVisible(false);
        else
            page->Button1->SetEnabled(false);
        QCOMPARE(page->focusedControl(), nullptr);
        // A second Enter must press nothing.
        QTest::keyClick(TPageWindow::course(), Qt::Key_Return);
        QVERIFY(page->log.filter("Button").isEmpty());
        page->Button1->SetVisible(true);
        page->Button1->SetEnabled(true);
    }

    void defocusControl()
    {
        showActive(page);
        page->Button2->SetFocus();
        page->DefocusControl();
        QCOMPARE(page->focusedControl(), nullptr);
    }

    void focusMovesRepaintNothingOfThePageAwayFromTheControls()
    {
        // The page draws nothing that depends on its focus: handing it to a control and taking
        // it back must not repaint the drawing, as an animation's last tick often does.
        TPaintsSeen paints;
        showActive(page);
        deliverPaints();
        page->installEventFilter(&paints);
        page->Button2->SetFocus();
        deliverPaints();
        page->DefocusControl();
        deliverPaints();
        page->removeEventFilter(&paints);
        const QSize eighth = page->rect().size() / 8;
        const QRect farFromTheButtons(QPoint(page->width() - eighth.width(), page->height() - eighth.height()), eighth);
        QVERIFY(!paints.painted.intersects(farFromTheButtons));
    }

    void enterAndSpaceClickTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::addRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpaceClickTheFocusedButton()
    {
        QFETCH(int, key);
        showActive(page);
        page->Button2->SetFocus();
        QTest::keyClick(page->Button2, Qt::Key(key));
        QCOMPARE(page->log.filter("Button"), QStringList { "Button2" });
    }

    void enterInAnAnswerBoxDoesNotPressTheButtonItFocuses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterInAnAnswerBoxDoesNotPressTheButtonItFocuses()
    {
        QFETCH(int, key);
        showActive(page);
        page->Edit1->SetFocus();
        QTest::keyClicks(page->Edit1, QStringLiteral("ab"));
        QTest::keyClick(page->Edit1, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(page->focusedControl(), page->Button1);
        QVERIFY(page->log.filter("Button").isEmpty());
        QCOMPARE(page->log.filter("key").last(), QStringLiteral("key 13"));
        QCOMPARE(page->Edit1->text(), QStringLiteral("ab"));
        page->Edit1->SetEnabled(true);
    }

    void mousePressesReachThePageInPagePixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("paintBoxEnabled");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("reachesPage");
        QTest::addColumn<int>("mouseButton");
        QTest::addRow("free surface") << 1.0 << true << QPoint(600, 300) << true << int(Qt::LeftButton);
        QTest::addRow("free surface, right button") << 1.0 << true << QPoint(600, 300) << true << int(Qt::RightButton);
        QTest::addRow("free surface, scaled") << 2.0 << true << QPoint(601, 301) << true << int(Qt::LeftButton);
        QTest::addRow("enabled paint box takes it") << 1.0 << true << QPoint(50, 50) << false << int(Qt::LeftButton);
        QTest::addRow("disabled paint box lets it through") << 1.5 << false << QPoint(50, 50) << true << int(Qt::LeftButton);
        QTest::addRow("label takes it") << 1.0 << true << QPoint(302, 303) << false << int(Qt::LeftButton);
    }
    void mousePressesReachThePageInPagePixels()
    {
        QFETCH(qreal, scale);
        QFETCH(bool, paintBoxEnabled);
        QFETCH(QPoint, at);
        QFETCH(bool, reachesPage);
        QFETCH(int, mouseButton);
        TPageWindow* w = TPageWindow::course();
        w->resize(int(800 * scale), int(553 * scale));
        showActive(page);
        page->PaintBox1->SetEnabled(paintBoxEnabled);
        QPoint screen(int(at.x() * scale + scale / 2), int(at.y() * scale + scale / 2));
        QWidget* target = page->childAt(screen);
        QTest::mouseClick(target ? target : page, Qt::MouseButton(mouseButton), {}, target ? target->mapFrom(page, screen) : screen);
        QCOMPARE(page->presses.size(), reachesPage ? 1 : 0);
        if (reachesPage)
            QCOMPARE(page->presses.first(), at);
        page->PaintBox1->SetEnabled(true);
        w->resize(800, 553);
    }

    void keyboardPointerPressesOnThePage()
    {
        page->setKeyboardPointer(true, QPoint(400, 276));
        showActive(page);
        QCOMPARE(page->focusedControl(), nullptr);
        // The page took the focus by being shown: the pointer is not on screen yet, and Enter
        // only brings it there.
        QTest::keyClick(page, Qt::Key_Return);
        QVERIFY(page->presses.isEmpty());
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(page->presses, (QList<QPoint> { QPoint(400, 276) }));
        page->presses.clear();
        QTest::keyClick(page, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(page, Qt::Key_Down);
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(page->presses, (QList<QPoint> { QPoint(410, 277) }));
        // An arrow that a focused control leaves unhandled does not move the pointer.
        page->Button1->SetFocus();
        QTest::keyClick(page->Button1, Qt::Key_Left);
        QCOMPARE(page->keyboardPointer(), QPoint(410, 277));
        page->setKeyboardPointer(false);
    }

    void keyboardPointerPressesWhereTheMouseWould()
    {
        // Over an enabled paint box the press stays with the box, as a mouse press does; a
        // disabled one lets it through to the page.
        page->setKeyboardPointer(true, QPoint(50, 50));
        showActive(page);
        QTest::keyClick(page, Qt::Key_Right);
        QTest::keyClick(page, Qt::Key_Return);
        QVERIFY(page->presses.isEmpty());
        page->PaintBox1->SetEnabled(false);
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(page->presses, (QList<QPoint> { QPoint(51, 50) }));
        page->setKeyboardPointer(false);
    }

    void memoLinesByLogicalIndex()
    {
        TMemo* m = page->memo({ 0, 300, 200, 60 }, { "a", "b" });
        m->setLine(1, QStringLiteral("B"));
        m->setLine(2, QStringLiteral("c"));
#ifdef QT_NO_DEBUG
        // Only a wrong index in the code writes further; a debug build stops on it.
        m->setLine(4, QStringLiteral("ignored"));
        m->setLine(-1, QStringLiteral("ignored"));
#endif
        QCOMPARE(m->lines(), (QStringList { "a", "B", "c" }));
        // A line far longer than the memo wraps on screen without adding indexes.
        m->setLine(0, QString(300, QLatin1Char('x')));
        QCOMPARE(m->lineCount(), 3);
        QCOMPARE(m->line(2), QStringLiteral("c"));
    }

    void memoScrollsToAWrittenLineButNotToAClearedOne()
    {
        TMemo* m = page->memo({ 0, 300, 200, 40 }, { "un", "deux", "trois", "quatre", "cinq", "six" });
        page->Show();
        m->setLine(6, QString());
        QCOMPARE(m->verticalScrollBar()->value(), 0);
        m->setLine(5, QStringLiteral("six, écrit par la page"));
        QVERIFY(m->verticalScrollBar()->value() > 0);
        // Clearing a line of a memo scrolled down shows it from its top again.
        m->setLine(1, QString());
        QCOMPARE(m->verticalScrollBar()->value(), 0);
    }

    void aShownMemoShowsExactlyItsLines()
    {
        // A shown memo rewrites only the changed line: what it shows must stay its lines.
        TMemo* m = page->memo({ 0, 300, 200, 60 }, { "un", "deux" });
        showActive(page);
        const auto shows = [&](const QStringList& expected) {
            return m->lines() == expected && m->toPlainText() == expected.join(QLatin1Char('\n'))
                && m->document()->blockCount() == int(expected.size());
        };
        m->setLine(0, QStringLiteral("UN, plus long"));
        QVERIFY(shows({ "UN, plus long", "deux" }));
        m->setLine(2, QStringLiteral("trois"));
        QVERIFY(shows({ "UN, plus long", "deux", "trois" }));
        m->setLine(1, QString());
        QVERIFY(shows({ "UN, plus long", "", "trois" }));
        m->setLine(1, QStringLiteral("a\nb"));
        QVERIFY(shows({ "UN, plus long", "a b", "trois" }));
        m->setLines({});
        m->setLine(0, QStringLiteral("seul"));
        QVERIFY(shows({ "seul" }));
    }

    void aHiddenPagesMemoGivesItsTextBackAndShowsItAsItStoodAgain()
    {
        if (!Tuning::enabled())
            QSKIP("A course run plain keeps a hidden page's memo text laid out");
        const QStringList lines { "un", "deux", "trois", "quatre", "cinq", "six" };
        // Too low for its lines, whatever their fit: the memo scrolls to the line written.
        TMemo* quiet = page->memo({ 0, 300, 200, 30 }, lines);
        TMemo* written = page->memo({ 300, 300, 200, 30 }, lines);
        showActive(page);
        for (TMemo* m : { quiet, written })
            m->setLine(5, QStringLiteral("six, écrit par la page"));
        const int scrolled = quiet->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QStringList expected = lines;
        expected[5] = QStringLiteral("six, écrit par la page");

        page->Hide();
        other->Show();
        // The lines stay; the laid-out text is given back.
        QCOMPARE(quiet->lines(), expected);
        QCOMPARE(quiet->document()->characterCount(), 1);
        written->setLine(1, QStringLiteral("DEUX"));

        other->Hide();
        showActive(page);
        QCOMPARE(quiet->toPlainText(), expected.join(QLatin1Char('\n')));
        QCOMPARE(quiet->document()->blockCount(), 6);
        QCOMPARE(quiet->verticalScrollBar()->value(), scrolled);
        // A line written meanwhile is the one in view, as when it is written on a shown page.
        expected[1] = QStringLiteral("DEUX");
        QCOMPARE(written->toPlainText(), expected.join(QLatin1Char('\n')));
        QCOMPARE(written->textCursor().blockNumber(), 1);
        QVERIFY(written->verticalScrollBar()->value() < scrolled);
    }

    void aWrittenLineTakesTheCursorOnceThePupilReachesTheMemo()
    {
        TMemo* m = page->memo({ 0, 300, 300, 120 }, { "un", "deux", "trois", "quatre", "cinq" });
        m->setReadOnly(true);
        TMemo* beside = page->memo({ 400, 300, 300, 120 }, { "a" });
        showActive(page);

        // Also after the page was hidden and shown again meanwhile.
        m->setLine(4, QStringLiteral("CINQ"));
        m->setLine(3, QStringLiteral("QUATRE"));
        page->Hide();
        showActive(page);
        beside->SetFocus();
        m->SetFocus();
        QCOMPARE(m->textCursor().blockNumber(), 3);
        QCOMPARE(m->lines(), QStringList({ "un", "deux", "trois", "QUATRE", "CINQ" }));

        // A cursor put somewhere after the write stays there; a line written later takes it.
        beside->SetFocus();
        m->setLine(4, QStringLiteral("cinq"));
        m->setTextCursor(QTextCursor(m->document()->findBlockByNumber(1)));
        m->SetFocus();
        QCOMPARE(m->textCursor().blockNumber(), 1);
        m->setLine(2, QStringLiteral("TROIS"));
        QCOMPARE(m->textCursor().blockNumber(), 2);
        // A cleared line puts it back at the start.
        beside->SetFocus();
        m->setLine(2, QString());
        m->SetFocus();
        QCOMPARE(m->textCursor().position(), 0);
    }

    void anAnswerBoxKeepsAShortAnswerOnly()
    {
        QStringList answers;
        TEdit* e = page->edit({ 10, 130, 100, 24 }, [&](int key) {
            if (key == KeyReturn)
                answers << qobject_cast<QLineEdit*>(QApplication::focusWidget())->text();
        });
        showActive(page);
        e->SetFocus();
        e->insert(QString(10000, QLatin1Char('x')));
        QCOMPARE(e->text().size(), TEdit::MaxAnswerLength);
        QTest::keyClicks(e, QStringLiteral("yz"));
        QCOMPARE(e->text(), QString(TEdit::MaxAnswerLength, QLatin1Char('x')));
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(answers, QStringList { QString(TEdit::MaxAnswerLength, QLatin1Char('x')) });
    }

    void aRadioGroupHidesTheDrawingUnderIt_data()
    {
        QTest::addColumn<bool>("ownColour");
        QTest::newRow("page colour") << false;
        QTest::newRow("own colour") << true;
    }

    void aRadioGroupHidesTheDrawingUnderIt()
    {
        // As a group window over the page: the drawing beneath does not show between its items.
        QFETCH(bool, ownColour);
        TRadioGroup* g = page->radioGroup({ 300, 300, 200, 100 }, QString(), { "a", "b" }, 2, [] {});
        if (ownColour)
            g->setColor(clAqua);
        showActive(page);
        const auto shot = [&] {
            deliverPaints();
            return page->grab().toImage();
        };
        // Inside the frame, below the items' marks and text; and beside the group.
        const QPoint inside(int(310 * page->scale()), int(392 * page->scale()));
        const QPoint beside(int(290 * page->scale()), int(290 * page->scale()));
        const QImage before = shot();
        QCOMPARE(before.pixelColor(inside).name(), QColor(ownColour ? Qt::cyan : Qt::white).darker(101).name());
        page->Canvas.Brush.setColor(clRed);
        page->Canvas.Pen.setColor(clRed);
        page->Canvas.Rectangle(280, 280, 520, 420);
        const QImage after = shot();
        QCOMPARE(after.pixelColor(inside), before.pixelColor(inside));
        QCOMPARE(after.pixelColor(beside).name(), QStringLiteral("#ff0000"));
    }

    void radioGroupRunsItsHandlerOnlyOnThePupilsChange()
    {
        int clicks = 0;
        TRadioGroup* g = page->radioGroup({ 0, 300, 300, 100 }, QString(), { "a", "b", "c", "d", "e" }, 2, [&] { ++clicks; });
        showActive(page);
        g->setItemIndex(-1);
        g->setItemIndex(2);
        g->setItemIndex(-1);
        QCOMPARE(clicks, 0);
        for (int i = 0; i < g->count(); ++i)
            QVERIFY(!g->button(i)->isChecked());
        QTest::mouseClick(g->button(1), Qt::LeftButton);
        QCOMPARE(g->itemIndex(), 1);
        QCOMPARE(clicks, 1);
        // Clicking the chosen item again changes nothing.
        QTest::mouseClick(g->button(1), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(g->button(1)->isChecked());
        // A disabled group keeps its mark and takes no choice.
        g->SetEnabled(false);
        g->choose(4);
        QCOMPARE(g->itemIndex(), 1);
        QVERIFY(g->button(1)->isChecked());
        // Five items in two columns: three in the first, filled top to bottom.
        QCOMPARE(g->button(0)->x(), g->button(2)->x());
        QVERIFY(g->button(3)->x() > g->button(2)->x());
        QVERIFY(g->button(1)->y() > g->button(0)->y());
        QCOMPARE(g->button(3)->y(), g->button(0)->y());
    }

    void radioGroupKeys_data()
    {
        // Keys are given as a key and its modifiers in one number, pressed once Tab has entered
        // the group from the answer box before it; the focus after them as an item of the group
        // or a TFocusBesideGroup.
        const int shiftTab = int(Qt::Key_Tab) | int(Qt::ShiftModifier);
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<int>("clicks");
        QTest::addRow("tab enters on the first item when none is chosen") << -1 << true << QList<int> {} << 0 << -1 << 0;
        QTest::addRow("tab enters on the chosen item") << 3 << true << QList<int> {} << 3 << 3 << 0;
        QTest::addRow("down moves the focus without choosing") << -1 << true << QList<int> { Qt::Key_Down } << 1 << -1 << 0;
        QTest::addRow("right moves as down does") << 2 << true << QList<int> { Qt::Key_Right } << 3 << 2 << 0;
        QTest::addRow("up and left move back") << 3 << true << QList<int> { Qt::Key_Up, Qt::Key_Left } << 1 << 3 << 0;
        QTest::addRow("up from the first wraps to the last") << -1 << true << QList<int> { Qt::Key_Up } << 4 << -1 << 0;
        QTest::addRow("down from the last wraps to the first") << 4 << true << QList<int> { Qt::Key_Down } << 0 << 4 << 0;
        QTest::addRow("space chooses the focused item")
            << -1 << true << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space } << 3 << 3 << 1;
        QTest::addRow("return chooses the focused item") << 0 << true << QList<int> { Qt::Key_Down, Qt::Key_Return } << 1 << 1 << 1;
        QTest::addRow("keypad enter chooses the focused item")
            << 0 << true << QList<int> { Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter } << 3 << 3 << 1;
        QTest::addRow("space then return on one item chooses once")
            << -1 << true << QList<int> { Qt::Key_Down, Qt::Key_Space, Qt::Key_Return } << 1 << 1 << 1;
        QTest::addRow("space on the chosen item runs nothing") << 2 << true << QList<int> { Qt::Key_Space } << 2 << 2 << 0;
        QTest::addRow("shift+tab from an item reached by arrows leaves the group")
            << -1 << true << QList<int> { Qt::Key_Down, Qt::Key_Down, shiftTab } << int(BeforeGroup) << -1 << 0;
        QTest::addRow("tab from an item reached by arrows leaves the group")
            << 1 << true << QList<int> { Qt::Key_Down, Qt::Key_Tab } << int(AfterGroup) << 1 << 0;
        QTest::addRow("back in, tab enters on the chosen item again")
            << 1 << true << QList<int> { Qt::Key_Down, Qt::Key_Down, shiftTab, Qt::Key_Tab } << 1 << 1 << 0;
        QTest::addRow("back in with nothing chosen, on the first item")
            << -1 << true << QList<int> { Qt::Key_Up, Qt::Key_Tab, shiftTab } << 0 << -1 << 0;
        QTest::addRow("a disabled group does nothing")
            << 1 << false << QList<int> { Qt::Key_Down, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }
            << int(OutsideGroup) << 1 << 0;
    }

    void radioGroupKeys()
    {
        QFETCH(int, chosen);
        QFETCH(bool, enabled);
        QFETCH(QList<int>, keys);
        QFETCH(int, focus);
        QFETCH(int, itemIndex);
        QFETCH(int, clicks);
        int ran = 0;
        TRadioGroup* g = page->radioGroup({ 200, 300, 300, 100 }, QString(), { "a", "b", "c", "d", "e" }, 2, [&] { ++ran; });
        TButton* next = page->button({ 200, 420, 100, 30 }, QStringLiteral("Après"));
        g->setItemIndex(chosen);
        showActive(page);
        page->Edit1->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g->button(std::max(chosen, 0)));
        // A disabled group cannot hold the focus: its keys reach the item the pupil was on.
        QWidget* disabledItem = QApplication::focusWidget();
        if (!enabled)
            g->SetEnabled(false);
        for (int k : keys) {
            QWidget* target = enabled ? QApplication::focusWidget() : disabledItem;
            QVERIFY(target);
            const int modifiers = k & int(Qt::KeyboardModifierMask);
            QTest::keyClick(target, Qt::Key(k & ~modifiers), Qt::KeyboardModifiers(modifiers));
        }
        QWidget* focused = QApplication::focusWidget();
        if (focus >= 0)
            QCOMPARE(focused, g->button(focus));
        else if (focus == BeforeGroup)
            QCOMPARE(focused, page->Edit1);
        else if (focus == AfterGroup)
            QCOMPARE(focused, next);
        else
            QVERIFY(!focused || !g->isAncestorOf(focused));
        QCOMPARE(g->itemIndex(), itemIndex);
        QCOMPARE(ran, clicks);
        for (int i = 0; i < g->count(); ++i)
            QCOMPARE(g->button(i)->isChecked(), i == itemIndex);
    }

    void listBoxClicksOnAChangeOfSelection()
    {
        int clicks = 0;
        TListBox* l = page->listBox({ 500, 300, 200, 100 }, { "un", "deux", "trois" }, 16, [&] { ++clicks; });
        showActive(page);
        l->setItemIndex(1);
        l->setItemIndex(-1);
        QCOMPARE(clicks, 0);
        QCOMPARE(l->itemIndex(), -1);
        l->SetFocus();
        l->setItemIndex(0);
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->itemIndex(), 1);
        QCOMPARE(clicks, 1);
    }

    void timerKeepsTickingOnAHiddenPage()
    {
        page->Show();
        page->Timer1->SetEnabled(true);
        page->Hide();
        page->Timer1->fire();
        QCOMPARE(page->ticks, 1);
        page->Timer1->SetEnabled(false);
        page->Timer1->fire();
        QCOMPARE(page->ticks, 1);
    }

    void fontColourReachesEveryKindOfText()
    {
        page->Edit1->setFontColor(clRed);
        page->Label1->setFontColor(clBlue);
        TMemo* m = page->memo({ 0, 300, 200, 40 }, { "un" });
        m->setFontColor(clMaroon);
        QCOMPARE(page->Edit1->palette().color(QPalette::Active, QPalette::Text), toQColor(clRed));
        QCOMPARE(page->Label1->palette().color(QPalette::Active, QPalette::WindowText), toQColor(clBlue));
        QCOMPARE(m->palette().color(QPalette::Active, QPalette::Text), toQColor(clMaroon));
        QCOMPARE(m->font().color, clMaroon);
    }

    void pageFontsLandOnTheFamilyQtWouldChoose_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* family : { "Times New Roman", "Arial", "Courier New", "Bimini", "Liberation Serif" })
            QTest::addRow("%s", family) << QString::fromLatin1(family);
    }
    void pageFontsLandOnTheFamilyQtWouldChoose()
    {
        // A family that is not installed may be asked for by its substitute, or by the family
        // fontconfig gives for it: the text must come out in the font Qt's own fallbacks lead
        // to, at every size, weight and slant.
        QFETCH(QString, family);
        for (bool bold : { false, true }) {
            for (bool italic : { false, true }) {
                const TFont font { .name = family, .height = 16, .bold = bold, .italic = italic };
                QFont own(family);
                own.setPixelSize(31);
                own.setBold(bold);
                own.setItalic(italic);
                const QFontInfo used(font.toQFont(31.0 / 16));
                const QFontInfo expected(own);
                QCOMPARE(used.family(), expected.family());
                QCOMPARE(used.pixelSize(), expected.pixelSize());
                QCOMPARE(used.bold(), expected.bold());
                QCOMPARE(used.italic(), expected.italic());
                QCOMPARE(used.styleName(), expected.styleName());
            }
        }
    }

    void labelAutoSizeFollowsItsCaption()
    {
        QSize before = page->Label1->size();
        page->Label1->setCaption(QStringLiteral("Une étiquette bien plus longue"));
        QVERIFY(page->Label1->width() > before.width());
        QCOMPARE(page->Label1->textFormat(), Qt::PlainText);
    }

    void pageFollowsTheWindowSize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("pageArea");
        QTest::addRow("twice the page") << QSize(1600, 1106) << QRect(0, 0, 1600, 1106);
        QTest::addRow("wide screen, bars left and right") << QSize(1920, 1080) << QRect(179, 0, 1562, 1080);
        QTest::addRow("tall window, bars above and below") << QSize(800, 800) << QRect(0, 123, 800, 553);
    }
    void pageFollowsTheWindowSize()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, pageArea);
        TPageWindow* w = TPageWindow::course();
        page->Show();
        page->flushRepaint();
        int repaints = page->repaintCount();
        w->resize(window);
        QCOMPARE(page->geometry(), pageArea);
        // A resize only shows the drawing again, scaled: no paint handler runs.
        page->flushRepaint();
        QCOMPARE(page->repaintCount(), repaints);
        qreal s = page->scale();
        QCOMPARE(page->Button2->geometry(), QRect(qRound(10 * s), qRound(50 * s), qRound(110 * s) - qRound(10 * s),
                                                 qRound(80 * s) - qRound(50 * s)));
        // Text is laid out at its real size, not stretched.
        QCOMPARE(page->Button2->QWidget::font().pixelSize(), int(std::floor(16 * s + 1e-9)));
        w->resize(800, 553);
        QCOMPARE(page->scale(), 1.0);
    }

    void theWholePageReachesTheScreen_data()
    {
        QTest::addColumn<QSize>("window");
        // 1200x900 scales by 1.5: the page is 829.5 pixels high, rounded to 830.
        QTest::addRow("a scale and a half") << QSize(1200, 900);
        QTest::addRow("1280x1024") << QSize(1280, 1024);
        QTest::addRow("full screen") << QSize(1920, 1080);
    }

    // Every screen pixel of the page shows the page, its last row and column included: where
    // the page's scaled size rounds up, they show its last pixels.
    void theWholePageReachesTheScreen()
    {
        QFETCH(QSize, window);
        TPageWindow* w = TPageWindow::course();
        w->resize(window);
        page->Show();
        page->flushRepaint();
        page->Canvas.Brush.setColor(clRed);
        page->Canvas.Pen.setColor(clRed);
        page->Canvas.Rectangle(0, 0, TForm::PageWidth, TForm::PageHeight);
        deliverPaints();
        // Painted into an image (the window's own back buffer is one), and into a pixmap.
        QImage shown(page->size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        page->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QImage grabbed = page->grab().toImage();
        for (const QImage& image : { shown, grabbed }) {
            for (const QPoint p : { QPoint(image.width() - 1, image.height() - 1), QPoint(0, image.height() - 1),
                     QPoint(image.width() - 1, 0), QPoint(image.width() / 2, image.height() - 1) })
                QCOMPARE(image.pixelColor(p).name(), QStringLiteral("#ff0000"));
        }
        w->resize(800, 553);
    }

    // The help window lies exactly over the course page and its page fills it, with no bar.
    void theHelpWindowCoversTheCoursePageExactly_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addRow("1280x1024") << QSize(1280, 1024);
        QTest::addRow("full screen") << QSize(1920, 1080);
        QTest::addRow("a scale and a half") << QSize(1200, 900);
    }

    void theHelpWindowCoversTheCoursePageExactly()
    {
        QFETCH(QSize, window);
        TPageWindow* w = TPageWindow::course();
        w->resize(window);
        showActive(page);
        TForm help(QStringLiteral("AIDE"), wkDialog);
        help.Show();
        TPageWindow* over = help.pageWindow();
        QCOMPARE(over->size(), page->size());
        QCOMPARE(help.geometry(), over->rect());
        help.Hide();
        w->resize(800, 553);
    }

    void buttonGlyphsShowAsQtsOwnIconOfTheirPicture()
    {
        // The glyphs keep their sizes themselves; what they give must be what Qt's icon of
        // the same picture gives, at every size and in every mode, the first time and after.
        const QIcon glyph = page->bitBtn({ 10, 130, 100, 30 }, bkOK, QString())->icon();
        const QSize full = glyph.availableSizes().value(0);
        QVERIFY(!full.isEmpty());
        const QIcon qts(glyph.pixmap(full));
        const auto same = [](const QPixmap& ours, const QPixmap& theirs) {
            return ours.toImage() == theirs.toImage() && ours.devicePixelRatio() == theirs.devicePixelRatio();
        };
        // More sizes than are kept, and back to the first: a dropped size is made again.
        for (int round = 0; round < 2; ++round) {
            for (int side : { 13, 16, 38, full.width(), full.width() + 20 }) {
                for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
                    const QSize size(side, side);
                    QVERIFY2(same(glyph.pixmap(size, mode), qts.pixmap(size, mode)),
                        qPrintable(QStringLiteral("%1 px, mode %2").arg(side).arg(int(mode))));
                    QVERIFY2(same(glyph.pixmap(size, 2.0, mode), qts.pixmap(size, 2.0, mode)),
                        qPrintable(QStringLiteral("%1 px at 2 pixels a point, mode %2").arg(side).arg(int(mode))));
                }
            }
        }
        // Painted straight onto a page, as an item view would.
        QImage blank(60, 60, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        QImage ours = blank.copy();
        QImage theirs = blank.copy();
        {
            QPainter onOurs(&ours);
            glyph.paint(&onOurs, QRect(5, 5, 40, 30), Qt::AlignCenter, QIcon::Disabled);
            QPainter onTheirs(&theirs);
            qts.paint(&onTheirs, QRect(5, 5, 40, 30), Qt::AlignCenter, QIcon::Disabled);
        }
        QVERIFY(ours != blank);
        QCOMPARE(ours, theirs);
    }

    void textsShowTheSameAfterTheFontsOfAnotherScaleAreDropped()
    {
        // After a scale change the fonts Qt made for the old one are dropped once the event is
        // handled: the texts laid out, typed and drawn meanwhile must not notice.
        TPageWindow* w = TPageWindow::course();
        w->resize(800, 553);
        page->label({ 10, 10, 300, 20 }, QStringLiteral("Une étiquette"));
        TMemo* m = page->memo({ 10, 40, 300, 60 }, { "Une ligne", "Une autre" });
        TEdit* e = page->edit({ 10, 110, 200, 24 }, [](int) {});
        showActive(page);
        e->SetFocus();
        e->insert(QStringLiteral("réponse 月 ж"));
        const auto shot = [&] {
            QCoreApplication::processEvents();
            deliverPaints();
            e->setCursorPosition(0);
            return page->grab(QRect(0, 0, int(320 * page->scale()), int(140 * page->scale()))).toImage();
        };
        const QImage before = shot();
        for (const QSize size : { QSize(1600, 1106), QSize(640, 442), QSize(800, 553) }) {
            w->resize(size);
            shot();
            m->setLine(1, QStringLiteral("Écrite à la taille %1").arg(size.width()));
            QTest::keyClick(e, Qt::Key_End);
            QTest::keyClicks(e, QStringLiteral("x"));
            QTest::keyClick(e, Qt::Key_Backspace);
        }
        m->setLine(1, QStringLiteral("Une autre"));
        QCOMPARE(e->text(), QStringLiteral("réponse 月 ж"));
        QCOMPARE(LargestDifference(shot(), before), 0);
    }

    void theScreenGetsOnlyTheDrawingsRealChanges()
    {
        if (!Tuning::enabled())
            QSKIP("A course run plain brings the whole page to the screen at each change");
        // A tick often draws its whole picture again and changes a few pixels: only those are
        // brought to the screen, each covered whole.
        TPaintsSeen paints;
        TPageWindow* w = TPageWindow::course();
        w->resize(1600, 1106);
        showActive(page);
        // The page takes the window's scale once the window is shown.
        const qreal s = page->scale();
        const auto onScreen = [&](int x, int y) { return QRectF(x * s, y * s, s, s).toAlignedRect(); };
        // What the event loop does once the page appears: it paints it, then carries out what
        // was posted meanwhile.
        deliverPaints();
        QCoreApplication::sendPostedEvents();
        deliverPaints();
        TCanvas& c = page->Canvas;
        // From then on, changes are compared with what the screen was given, the very first
        // one too.
        page->installEventFilter(&paints);
        // Drawn and drawn back before the screen was given it: nothing to show.
        c.SetPixel(300, 300, clRed);
        c.SetPixel(300, 300, clWhite);
        deliverPaints();
        QVERIFY(paints.painted.isEmpty());
        // A whole area drawn again with two pixels changed: the screen is asked for those.
        c.Brush.setColor(clWhite);
        c.Pen.setColor(clWhite);
        c.Rectangle(250, 250, 400, 400);
        c.SetPixel(320, 310, clNavy);
        c.SetPixel(380, 311, clNavy);
        deliverPaints();
        for (QPoint changed : { QPoint(320, 310), QPoint(380, 311) })
            QVERIFY(paints.painted.contains(onScreen(changed.x(), changed.y())));
        QVERIFY(paints.painted.boundingRect().height() < 4 * s);
        QVERIFY(!paints.painted.intersects(onScreen(260, 260)));
        QVERIFY(!paints.painted.intersects(onScreen(350, 390)));
        page->removeEventFilter(&paints);
        w->resize(800, 553);
    }

    void controlsRevealedByATickShowAsTheyStandThen_data()
    {
        QTest::addColumn<bool>("changedWhileHidden");
        QTest::newRow("as prepared") << false;
        QTest::newRow("changed while hidden") << true;
    }
    void controlsRevealedByATickShowAsTheyStandThen()
    {
        // A question hidden and disabled, as a page hides what its lesson shows next.
        QFETCH(bool, changedWhileHidden);
        TRadioGroup* group = page->radioGroup({ 250, 120, 200, 90 }, QStringLiteral("Ton choix"),
            { QStringLiteral("Oui"), QStringLiteral("Non") }, 1);
        TMemo* memo = page->memo({ 250, 230, 250, 50 }, { QStringLiteral("Première ligne"), QString() });
        TLabel* label = page->label({ 250, 290, 200, 20 }, QStringLiteral("Une étiquette"));
        TEdit* answer = page->edit({ 250, 320, 120, 24 });
        const auto controls = { static_cast<TControl*>(group), static_cast<TControl*>(memo), static_cast<TControl*>(label),
            static_cast<TControl*>(answer) };
        for (TControl* c : controls) {
            c->SetVisible(false);
            c->SetEnabled(false);
        }
        TPageWindow* w = TPageWindow::course();
        w->resize(1600, 1106);
        showActive(page);
        deliverPaints();
        // What the event loop does right after the page's first paint: the hidden controls
        // are painted off screen, enabled, and stay hidden and disabled.
        QCoreApplication::sendPostedEvents();
        deliverPaints();
        for (TControl* c : controls) {
            QVERIFY(!c->Visible());
            QVERIFY(!c->Enabled());
        }
        if (changedWhileHidden) {
            group->setItemIndex(1);
            memo->setLine(1, QStringLiteral("Deuxième ligne"));
            label->setCaption(QStringLiteral("Un autre texte"));
            answer->setText(QStringLiteral("Réponse"));
            // The question's box is filled with its page's colour.
            page->setColor(clYellow);
        }
        for (TControl* c : controls) {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
        deliverPaints();
        // The screen shows each control as it paints itself now.
        for (TControl* c : controls) {
            QWidget* widget = c->widget();
            const QRect area(widget->mapTo(w, QPoint()), widget->size());
            const QImage onScreen = w->screen()->grabWindow(w->winId(), area.x(), area.y(), area.width(), area.height())
                                        .toImage()
                                        .convertToFormat(QImage::Format_RGB32);
            const QImage itself = w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(onScreen.size(), itself.size());
            const int worst = LargestDifference(onScreen, itself);
            QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1: %2").arg(widget->metaObject()->className()).arg(worst)));
        }
        QCOMPARE(memo->line(1), changedWhileHidden ? QStringLiteral("Deuxième ligne") : QString());
        w->resize(800, 553);
    }

    void eachScreenPixelShowsThePagePixelUnderItsCentre_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("density");
        QTest::newRow("design size") << QSize(800, 553) << 1.0;
        QTest::newRow("full HD") << QSize(1920, 1080) << 1.0;
        QTest::newRow("odd size") << QSize(1031, 717) << 1.0;
        QTest::newRow("high-density screen") << QSize(1031, 717) << 2.0;
        // Each page pixel over one to four device pixels, and over fewer than one.
        QTest::newRow("large screen") << QSize(2560, 1440) << 1.0;
        QTest::newRow("full HD, high density") << QSize(1920, 1080) << 2.0;
        QTest::newRow("small window") << QSize(640, 480) << 1.0;
        QTest::newRow("large screen, high density") << QSize(2560, 1440) << 2.0;
    }

    void eachScreenPixelShowsThePagePixelUnderItsCentre()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, density);
        TPageWindow::course()->resize(window);
        TPageWindow::course()->layoutPages();
        page->Show();
        page->flushRepaint();
        // A patch of pixels each unlike its neighbours, away from the probe's controls.
        const QRect patch(220, 220, 41, 31);
        TCanvas& c = page->Canvas;
        for (int y = patch.top(); y <= patch.bottom(); ++y) {
            for (int x = patch.left(); x <= patch.right(); ++x)
                c.SetPixel(x, y, TColor(((x * 37) & 0xff) | ((y * 91) & 0xff) << 8 | ((x + y) % 2 ? 0xff0000 : 0)));
        }
        QImage shot(page->size() * density, QImage::Format_RGB32);
        shot.setDevicePixelRatio(density);
        shot.fill(Qt::black);
        page->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const qreal k = page->scale() * density;
        int checked = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const int py = int(std::floor((y + 0.5) / k));
            for (int x = 0; x < shot.width(); ++x) {
                const int px = int(std::floor((x + 0.5) / k));
                if (!patch.contains(px, py))
                    continue;
                ++checked;
                if (QColor(shot.pixel(x, y)) != toQColor(c.Pixel(px, py)))
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 does not show page pixel %3,%4").arg(x).arg(y).arg(px).arg(py)));
            }
        }
        // Every pixel of the patch is seen, unless the page is shown smaller than its pixels.
        const qreal shown = std::min(k, 1.0);
        QVERIFY(checked >= int(patch.width() * shown) * int(patch.height() * shown));
        TPageWindow::course()->resize(800, 553);
    }

    void pictureIsShownSharpUntilDrawnOver()
    {
        TImage* picture = page->image({ 600, 100, 100, 60 }, QStringLiteral(":/pictures/menu.svg"));
        page->Show();
        page->flushRepaint();
        QVERIFY(picture->showsSharp());
        // The picture is part of the page's drawing too: its pixels can be read.
        QVERIFY(page->Canvas.Pixel(650, 130) != clWhite);
        page->Canvas.SetPixel(10, 10, clRed);
        QVERIFY(picture->showsSharp());
        page->Canvas.SetPixel(650, 130, clRed);
        QVERIFY(!picture->showsSharp());
        QCOMPARE(page->Canvas.Pixel(650, 130), clRed);
        page->invalidate(picture->bounds());
        page->flushRepaint();
        QVERIFY(picture->showsSharp());
        picture->SetVisible(false);
        QVERIFY(!picture->showsSharp());
    }

    void aHiddenPictureRevealedLaterShowsAsOneShownFromTheStart_data()
    {
        QTest::addColumn<QSize>("revealedAt");
        QTest::newRow("the size it was prepared at") << QSize(1600, 1106);
        QTest::newRow("another size") << QSize(1031, 717);
    }
    void aHiddenPictureRevealedLaterShowsAsOneShownFromTheStart()
    {
        QFETCH(QSize, revealedAt);
        TImage* shown = page->image({ 450, 100, 100, 60 }, QStringLiteral(":/pictures/menu.svg"));
        TImage* hidden = page->image({ 600, 100, 100, 60 }, QStringLiteral(":/pictures/menu.svg"));
        hidden->SetVisible(false);
        TPageWindow* w = TPageWindow::course();
        w->resize(1600, 1106);
        showActive(page);
        deliverPaints();
        // Right after the first paint the hidden picture is drawn ahead, at that size.
        QCoreApplication::sendPostedEvents();
        w->resize(revealedAt);
        deliverPaints();
        hidden->SetVisible(true);
        page->flushRepaint();
        deliverPaints();
        const auto onScreen = [&](TImage* picture) {
            const QRect area(picture->widget()->mapTo(w, QPoint()), picture->widget()->size());
            return w->screen()->grabWindow(w->winId(), area.x(), area.y(), area.width(), area.height()).toImage();
        };
        QVERIFY(hidden->showsSharp());
        const QImage expected = onScreen(shown);
        QCOMPARE(onScreen(hidden), expected);
        QVERIFY(expected.pixelColor(expected.width() / 2, expected.height() / 2) != QColor(Qt::white));
        w->resize(800, 553);
    }

    void theFirstPagesPictureDrawnAheadShowsAsOneDrawnOnTheSpot()
    {
        // The application takes the course window down with its pages, the fixture's too.
        delete page;
        delete other;
        page = other = nullptr;
        {
            TApplication app;
            // Built for a window twice the page's size: the picture is drawn ahead at the
            // page's size and at the screen's, while the page is built and shown.
            TPageWindow::course()->resize(1600, 1106);
            TPicturePage* first = nullptr;
            TPicturePage* second = nullptr;
            app.CreateForm(first);
            app.CreateForm(second);
            QCOMPARE(app.MainForm(), first);
            const auto shown = [&](TPicturePage* p) {
                showActive(p);
                deliverPaints();
                TPageWindow* w = TPageWindow::course();
                const QRect area(p->Image1->widget()->mapTo(w, QPoint()), p->Image1->widget()->size());
                const QImage screen = w->screen()->grabWindow(w->winId(), area.x(), area.y(), area.width(), area.height()).toImage();
                const QImage drawing = p->Canvas.image().copy(p->Image1->bounds());
                p->Hide();
                return std::pair { screen, drawing };
            };
            const auto [aheadOnScreen, aheadDrawing] = shown(first);
            const auto [onScreen, drawing] = shown(second);
            QCOMPARE(aheadOnScreen.size(), QSize(690, 370));
            QCOMPARE(aheadOnScreen, onScreen);
            QCOMPARE(aheadDrawing, drawing);
            QVERIFY(onScreen.pixelColor(onScreen.width() / 2, onScreen.height() / 2) != QColor(Qt::white));
            // Shown again, the first page draws its picture on the spot, as the second did.
            QCOMPARE(shown(first).first, onScreen);
        }
        TPageWindow::course()->resize(800, 553);
    }

    void aPageBuiltByTheApplicationEndsAsOneBuiltDirectly()
    {
        // The application fits a page's labels and buttons once the page is built; a page
        // built directly fits them at each step. Both end with the same fonts, boxes and fits,
        // at the design size and on a full-HD screen.
        delete page;
        delete other;
        page = other = nullptr;
        for (const QSize window : { QSize(800, 553), QSize(1920, 1080) }) {
            TApplication app;
            TPageWindow::course()->resize(window);
            TSteppedPage* built = nullptr;
            app.CreateForm(built);
            QVERIFY(built->builtDeferred);
            QVERIFY(!built->building());
            auto* direct = new TSteppedPage;
            QVERIFY(!direct->builtDeferred);
            for (TForm* p : std::initializer_list<TForm*> { built, direct })
                showActive(p), p->Hide();
            QCOMPARE(built->controls().size(), direct->controls().size());
            for (size_t i = 0; i < built->controls().size(); ++i) {
                const TControl* a = built->controls()[i];
                const TControl* b = direct->controls()[i];
                const QString what = QStringLiteral("control %1 at %2x%3").arg(i).arg(window.width()).arg(window.height());
                QVERIFY2(a->textFit() == b->textFit(), qPrintable(what));
                QVERIFY2(a->widget()->font() == b->widget()->font(), qPrintable(what));
                QVERIFY2(a->widget()->geometry() == b->widget()->geometry(), qPrintable(what));
                QVERIFY2(a->widget()->palette() == b->widget()->palette(), qPrintable(what));
            }
            QCOMPARE(built->Row->widget()->width(), direct->Row->widget()->width());
            QVERIFY(built->Narrow->textFit().stretch < 100);
            delete direct;
        }
        TPageWindow::course()->resize(800, 553);
    }

    void aWindowReadiedAheadShowsItsFirstPageWholeOrGoesUnshown()
    {
        // The course readies its window's back buffer before it builds the menu, and a helper
        // writes it meanwhile. What the pupil then sees is the page and black bars; a window
        // readied and never shown goes without touching the buffer again.
        delete page;
        delete other;
        page = other = nullptr;
        for (const bool shown : { true, false }) {
            TApplication app;
            TPageWindow* w = TPageWindow::course();
            w->resize(1920, 1080);
            w->prepareFirstPaint();
            TProbePage* first = nullptr;
            app.CreateForm(first);
            if (!shown)
                continue;
            showActive(first);
            first->flushRepaint();
            deliverPaints();
            const QImage screen = w->screen()->grabWindow(w->winId(), 0, 0, 1920, 1080).toImage();
            QCOMPARE(screen.size(), QSize(1920, 1080));
            // The page fills 1562x1080 in the middle (scale 1.953): navy where its paint box is,
            // white beyond, with the bars black on either side.
            QCOMPARE(screen.pixelColor(10, 540), QColor(Qt::black));
            QCOMPARE(screen.pixelColor(1910, 540), QColor(Qt::black));
            QCOMPARE(screen.pixelColor(179 + 293, 293), toQColor(clNavy));
            QCOMPARE(screen.pixelColor(179 + 1172, 781), toQColor(clWhite));
        }
        TPageWindow::course()->resize(800, 553);
    }

    void theNextPageShownTakesTheHiddenPagesPixels()
    {
        if (!Tuning::enabled())
            QSKIP("A course run plain gives each page shown new pixels");
        showActive(page);
        const uchar* pixels = page->Canvas.image().constBits();
        // A page opened over it and closed again does not keep its own pixels aside...
        auto* over = new TOverPage;
        over->Show();
        QVERIFY(over->Canvas.image().constBits() != pixels);
        over->Hide();
        // ... so the next page shown takes those of the page it follows.
        page->Hide();
        showActive(other);
        QCOMPARE(other->Canvas.image().constBits(), pixels);
        // Filled whole with its own colour and drawing.
        other->flushRepaint();
        QCOMPARE(other->Canvas.Pixel(100, 100), clNavy);
        QCOMPARE(other->Canvas.Pixel(300, 100), clWhite);
        delete over;
    }

    void informationBoxHasOneOkButton()
    {
        // What the box shows is recorded while it is open and checked once it is closed, so
        // that a failure never leaves a modal box waiting.
        QStringList seen;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << box->text();
                for (QAbstractButton* b : box->buttons())
                    seen << b->text().remove(QLatin1Char('&'));
            }
            if (modal)
                modal->close();
        });
        ShowMessage(QStringLiteral("Bonjour"));
        QCOMPARE(seen, (QStringList { "Bonjour", "OK" }));
    }

    void heldEnterAnswersOneBoxOnly()
    {
        // The first box's answer hands the focus to the second, as the pages do.
        QStringList answered;
        TEdit* second = page->edit({ 10, 130, 100, 24 }, [&](int key) {
            if (key == KeyReturn)
                answered << "second";
        });
        TEdit* first = page->edit({ 10, 160, 100, 24 }, [&](int key) {
            if (key == KeyReturn) {
                answered << "first";
                second->SetFocus();
            }
        });
        showActive(page);
        first->SetFocus();
        QTest::keyClick(first, Qt::Key_Return);
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        }
        QCOMPARE(answered, QStringList { "first" });
        QCOMPARE(page->focusedControl(), second);
    }

    void pagesAndControlsCanBeDeletedAndOthersBuilt()
    {
        showActive(page);
        delete page->Button2;
        delete page->PaintBox2;
        QCOMPARE(page->controls().size(), size_t(4));
        // The page goes on repainting and drawing with what is left.
        page->log.clear();
        page->invalidateAll();
        page->flushRepaint();
        QCOMPARE(page->log.count(QStringLiteral("PaintBox2Paint")), 0);
        page->Canvas.SetPixel(3, 3, clRed);
        delete page;
        page = new TProbePage;
        showActive(page);
        page->flushRepaint();
        TPageWindow::course()->resize(640, 480);
        TPageWindow::course()->resize(800, 553);
        QCOMPARE(TPageWindow::course()->topPage(), page);
        QCOMPARE(page->Canvas.Pixel(100, 100), clNavy);
    }

    void aHiddenPageHasNoCanvasAndDrawsNothing()
    {
        showActive(page);
        page->flushRepaint();
        QVERIFY(page->Canvas.live());
        page->Hide();
        QVERIFY(!page->Canvas.live());
        // A timer of the hidden page may still draw: nothing happens, and reads say so.
        page->Canvas.Brush.setColor(clRed);
        page->Canvas.Rectangle(0, 0, 800, 553);
        page->Canvas.FloodFill(10, 10, clWhite);
        page->Canvas.MoveTo(5, 5);
        page->Canvas.LineTo(50, 60);
        QCOMPARE(page->Canvas.PenPos(), QPoint(50, 60));
        QCOMPARE(page->Canvas.Pixel(10, 10), clNone);
        showActive(page);
        page->flushRepaint();
        QCOMPARE(page->Canvas.Pixel(100, 100), clNavy);
        QCOMPARE(page->Canvas.Pixel(300, 100), clWhite);
    }

    void windowTitleIsTheShownPagesCaption()
    {
        page->Show();
        QCOMPARE(TPageWindow::course()->windowTitle(), QStringLiteral("Probe"));
        QCOMPARE(TPageWindow::course()->topPage(), page);
    }
};

QTEST_MAIN(TestForm)
#include "test_form.moc"
