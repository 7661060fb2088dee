// What assistive technology reads of the course's texts: where each character of a memo or an
// answer box stands on the screen, at any window size, and the news of a feedback written into
// a memo that does not have the focus.

#include "forms/Application.h"
#include "shell/Course.h"
#include "soleil/UnitSol2.h"
#include "tests/support/CourseSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

namespace {

// A page with a memo whose long lines wrap over several rows, and an answer box.
class TTextPage : public TForm {
public:
    TTextPage()
        : TForm(QStringLiteral("Textes"))
    {
        Memo1 = memo({ 100, 60, 300, 260 },
            { QStringLiteral("Pendant la nuit, des étoiles se couchent, d'autres se lèvent et d'autres encore restent "
                             "visibles toute la nuit."),
                QString(),
                QStringLiteral("Si on prolonge la pose toute la nuit, quelle figure chacune de ces étoiles décrira-t-elle "
                               "sur la photo ?"),
                QStringLiteral("Fin.") });
        Memo1->setReadOnly(true);
        Edit1 = edit({ 100, 360, 300, 27 });
    }
    TMemo* Memo1;
    TEdit* Edit1;
};

QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QString describe(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The texts assistive technology was told were written, by the object they were written in.
QList<QPair<QObject*, QString>> textsWritten;

void recordTextWritten(QAccessibleEvent* e)
{
    if (e->type() == QAccessible::TextInserted)
        textsWritten.append({ e->object(), static_cast<QAccessibleTextInsertEvent*>(e)->textInserted() });
    else if (e->type() == QAccessible::TextUpdated)
        textsWritten.append({ e->object(), static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted() });
}

} // namespace

class TestAccessibleText : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;
    TTextPage* page = nullptr;

private slots:
    void initTestCase()
    {
        app = StartCourse();
        page = new TTextPage;
    }

    void answeringAQuestionAnnouncesItsFeedback()
    {
        // A screen reader follows the focus on the group; the feedback goes to a memo beside
        // it, which it learns of from the text-changed events. Qt sends them only while an
        // assistive technology has turned accessibility on: tests/e2e/with_reader_bus.sh runs
        // this test with one.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no assistive technology can turn accessibility on offscreen");
        QAccessible::installUpdateHandler(recordTextWritten);
        const bool active = QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
        if (!active) {
            QAccessible::installUpdateHandler(nullptr);
            QSKIP("no assistive technology turned accessibility on");
        }
        QVERIFY(OpenFromMenu(FormSol2));
        TPageWindow* window = TPageWindow::course();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        FormSol2->ButtonSuite1->press();
        RunToEnd(FormSol2->Timer1);
        FormSol2->Timer2->fire();
        QCOMPARE(QApplication::focusWidget(), FormSol2->RadioGroup1->button(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        textsWritten.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QAccessible::installUpdateHandler(nullptr);

        const QString feedback = QStringLiteral("C'est EXACT, l'arc obtenu dépend de la durée de la nuit.");
        QCOMPARE(FormSol2->Memo4->line(1), feedback);
        QVERIFY(!FormSol2->Memo4->hasFocus());
        QStringList toMemo4;
        for (const auto& [object, text] : textsWritten) {
            if (object == FormSol2->Memo4)
                toMemo4 << text;
        }
        QVERIFY2(toMemo4.join(QString()).contains(feedback), qPrintable(toMemo4.join(QLatin1Char('|'))));
        // And what it then reads there is the memo's text.
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(FormSol2->Memo4)->textInterface();
        QVERIFY(t && t->text(0, t->characterCount()).contains(feedback));
    }

    void memoCharactersStandWhereTheyAreShown_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addRow("800x553") << QSize(800, 553);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
    }

    void memoCharactersStandWhereTheyAreShown()
    {
        QFETCH(QSize, window);
        TPageWindow::course()->resize(window);
        page->Show();
        page->flushRepaint();
        TMemo* m = page->Memo1;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(m);
        QVERIFY(a && a->textInterface());
        QCOMPARE(a->role(), QAccessible::EditableText);
        QVERIFY(a->state().readOnly && a->state().multiLine);
        QAccessibleTextInterface* t = a->textInterface();
        const int n = t->characterCount();
        QCOMPARE(t->text(0, n), m->toPlainText());
        QVERIFY(m->document()->blockCount() == 4 && m->document()->lineCount() > 6);

        const QRect memo = onScreen(m);
        const QRect first = t->characterRect(0);
        const QRect last = t->characterRect(n - 1);
        QVERIFY2(memo.contains(last.center()) && last.top() >= first.bottom(),
            qPrintable(QStringLiteral("memo %1, first %2, last %3").arg(describe(memo), describe(first), describe(last))));
        for (int i = 0; i < n; ++i) {
            const QRect r = t->characterRect(i);
            // Where the memo draws its caret before that character.
            QTextCursor at(m->document());
            at.setPosition(i);
            QRect caret = m->cursorRect(at);
            caret.moveTo(m->viewport()->mapToGlobal(caret.topLeft()));
            const QString where
                = QStringLiteral("character %1 '%2': %3, caret %4").arg(i).arg(t->text(i, i + 1), describe(r), describe(caret));
            QVERIFY2(memo.contains(r.center()), qPrintable(where));
            QVERIFY2(std::abs(r.left() - caret.left()) <= 1 && std::abs(r.top() - caret.top()) <= 1, qPrintable(where));
            QVERIFY2(std::abs(r.height() - caret.height()) <= 1, qPrintable(where));
            if (i > 0) {
                const QRect before = t->characterRect(i - 1);
                if (before.top() == r.top())
                    QVERIFY2(r.left() >= before.right() - 1, qPrintable(where));
                else
                    QVERIFY2(r.top() >= before.bottom(), qPrintable(where));
            }
            const int hit = t->offsetAtPoint(r.center());
            QVERIFY2(hit == i, qPrintable(where + QStringLiteral(", at its centre %1").arg(hit)));
        }
        QCOMPARE(t->offsetAtPoint(memo.topLeft() - QPoint(5, 5)), -1);
    }

    void answerBoxCharactersStandOnTheirGlyphs_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("scrolled");
        QTest::addRow("800x553") << QSize(800, 553) << false;
        QTest::addRow("1920x1080") << QSize(1920, 1080) << false;
        QTest::addRow("800x553, scrolled to the end of a long answer") << QSize(800, 553) << true;
    }

    void answerBoxCharactersStandOnTheirGlyphs()
    {
        QFETCH(QSize, window);
        QFETCH(bool, scrolled);
        TPageWindow::course()->resize(window);
        page->Show();
        TEdit* e = page->Edit1;
        const QString answer = QStringLiteral("le soleil se lève à l'est");
        e->setText(scrolled ? QStringList(4, answer).join(QStringLiteral(", ")) : answer);
        if (scrolled)
            e->end(false);
        // The box places its text when it paints.
        const QImage shown = e->grab().toImage();
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(e)->textInterface();
        QVERIFY(t);
        const int n = t->characterCount();
        QCOMPARE(t->text(0, n), e->text());
        const QRect box = onScreen(e);
        int inView = 0;
        for (int i = 0; i < n; ++i) {
            const QRect r = t->characterRect(i);
            const QString where
                = QStringLiteral("character %1 '%2': %3 in %4").arg(i).arg(t->text(i, i + 1), describe(r), describe(box));
            if (i > 0) {
                const QRect before = t->characterRect(i - 1);
                QVERIFY2(r.left() >= before.right() - 1 && r.top() == before.top(), qPrintable(where));
            }
            if (!box.contains(r.center()))
                continue;
            ++inView;
            QVERIFY2(t->offsetAtPoint(r.center()) == i, qPrintable(where));
        }
        QCOMPARE(inView == n, !scrolled);
        // The text's ink lies on the characters' row, and begins at the first character, or
        // ends at the last one when the box is scrolled to its end: an 'l' or a 't' leaves no
        // gap beside its stem.
        QRect ink;
        for (int y = 3; y < shown.height() - 3; ++y)
            for (int x = 3; x < shown.width() - 3; ++x)
                if (qGray(shown.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        const QRect first = t->characterRect(0).translated(-box.topLeft());
        const QRect last = t->characterRect(n - 1).translated(-box.topLeft());
        const QString where = QStringLiteral("ink %1, first %2, last %3").arg(describe(ink), describe(first), describe(last));
        QVERIFY2(ink.top() >= last.top() && ink.bottom() <= last.bottom(), qPrintable(where));
        if (scrolled)
            QVERIFY2(std::abs(ink.right() - last.right()) <= 2, qPrintable(where));
        else
            QVERIFY2(std::abs(ink.left() - first.left()) <= 2 && ink.right() <= last.right() + 1, qPrintable(where));
    }

    void cleanup()
    {
        page->Hide();
        TPageWindow::course()->resize(800, 553);
    }

    void cleanupTestCase()
    {
        delete page;
        page = nullptr;
    }
};

QTEST_MAIN(TestAccessibleText)
#include "test_accessible_text.moc"
