// Every page can be read by a screen reader and worked through from the keyboard.

#include "forms/Application.h"
#include "shell/Course.h"
#include "tests/support/CourseSupport.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol1.h"

#include <QAccessible>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Starts the course once and inspects its pages through Qt's accessibility interfaces and focus
// chain. The slots share that one run and Qt Test calls them in the order they are declared, so
// what one slot changes the next one sees. The page sweeps walk app->forms() and each form's
// controls(); the name checks gather their faults in a list and fail at the end with all of them,
// while the others stop at the first. The last slot needs an active window and the menu with
// nothing focused, and it leaves the course on a lesson page.
class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

private slots:
    void initTestCase()
    {
        // The run is held by the test object, which QTEST_MAIN destroys before the application
        // object, so the pages go while Qt is still up.
        app = StartCourse();
    }

    void qtsOwnTextsAreInFrench()
    {
        // translate() gives back the source text when no catalogue has it, so "Cancel" here would
        // mean that Qt's French texts were not loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QCOMPARE(QLocale().language(), QLocale::French);
    }

    void everyControlThatTakesInputHasAName()
    {
        // Other roles, such as the static text of a label, pass without a name. Button is Qt's
        // alias of PushButton.
        static const QAccessible::Role mustBeNamed[] = { QAccessible::Button, QAccessible::EditableText,
            QAccessible::RadioButton, QAccessible::CheckBox, QAccessible::List };
        QStringList unnamed;
        for (TForm* page : app->forms()) {
            for (TControl* c : page->controls()) {
                // A radio group is one control of the page, but its buttons are child widgets with
                // interfaces of their own, so they are added to be checked one by one.
                QList<QWidget*> widgets { c->widget() };
                for (QRadioButton* r : c->widget()->findChildren<QRadioButton*>())
                    widgets << r;
                for (QWidget* w : widgets) {
                    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                    QVERIFY(a);
                    if (std::find(std::begin(mustBeNamed), std::end(mustBeNamed), a->role()) == std::end(mustBeNamed))
                        continue;
                    // A name made of blanks counts as no name.
                    if (a->text(QAccessible::Name).trimmed().isEmpty())
                        unnamed << QStringLiteral("%1: %2 at %3,%4")
                                       .arg(page->Caption(), QString::fromLatin1(w->metaObject()->className()))
                                       .arg(c->bounds().x())
                                       .arg(c->bounds().y());
                }
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void everyNameBeginsWithTheVisibleCaption()
    {
        // A pupil who sees a caption and a screen reader that says another name cannot tell they
        // are the same control: the name may say more, after the caption.
        QStringList differ;
        const auto check = [&](TForm* page, QWidget* w, QString caption) {
            // The ampersand only marks the shortcut letter and line breaks are only layout:
            // "&Page\nsuivante" is compared as "Page suivante". The caption is taken by value
            // because it is changed here.
            caption = caption.remove(QLatin1Char('&')).simplified();
            if (caption.isEmpty())
                return;
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).simplified();
            if (name.startsWith(caption))
                return;
            const QString kind = QString::fromLatin1(w->metaObject()->className());
            differ << QStringLiteral("%1: %2 \"%3\" is named \"%4\"").arg(page->Caption(), kind, caption, name);
        };
        for (TForm* page : app->forms()) {
            for (TControl* c : page->controls()) {
                if (auto* b = dynamic_cast<TButton*>(c))
                    check(page, b, b->caption());
                else if (auto* l = dynamic_cast<TLabel*>(c))
                    check(page, l, l->caption());
                else if (auto* box = dynamic_cast<TCheckBox*>(c))
                    check(page, box, box->text());
                else if (auto* g = dynamic_cast<TRadioGroup*>(c)) {
                    // button(i) and item(i) go by the same index, so each button is held against
                    // its own text.
                    for (int i = 0; i < g->count(); ++i)
                        check(page, g->button(i), g->item(i));
                }
            }
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }

    void radioItemsAreRadioButtonsToScreenReaders()
    {
        // Counts the items tried, so that the test cannot pass by finding no group at all.
        int items = 0;
        for (TForm* page : app->forms()) {
            for (TControl* c : page->controls()) {
                auto* group = dynamic_cast<TRadioGroup*>(c);
                if (!group)
                    continue;
                // Kept to put the group back, as the later slots use the same pages.
                const int chosen = group->itemIndex();
                for (int i = 0; i < group->count(); ++i) {
                    // Marking an item shows as its checked state, the others' unchecked.
                    group->setItemIndex(i);
                    for (int j = 0; j < group->count(); ++j) {
                        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(group->button(j));
                        const QString where = QStringLiteral("%1: item %2 of the group at %3,%4")
                                                  .arg(page->Caption())
                                                  .arg(j)
                                                  .arg(c->bounds().x())
                                                  .arg(c->bounds().y());
                        QVERIFY2(a && a->role() == QAccessible::RadioButton, qPrintable(where));
                        QVERIFY2(a->state().checkable && a->state().checked == (i == j), qPrintable(where));
                        QVERIFY2(a->parent() && a->parent()->object() == group, qPrintable(where));
                    }
                    ++items;
                }
                group->setItemIndex(chosen);
            }
        }
        QVERIFY(items > 0);
    }

    void tabFollowsTheLayoutOrder()
    {
        for (TForm* page : app->forms()) {
            QList<QWidget*> layout;
            for (TControl* c : page->controls()) {
                QWidget* w = c->widget();
                // The policy is a set of bits: StrongFocus includes TabFocus and counts,
                // ClickFocus does not.
                if (w->focusPolicy() & Qt::TabFocus)
                    layout << w;
            }
            QList<QWidget*> chain;
            // The focus chain is a ring, so the walk ends on coming back to the page. Widgets
            // outside the layout list are passed over, which leaves two lists that differ only in
            // order or in a missing control.
            for (QWidget* w = page->nextInFocusChain(); w != page && chain.size() < 1000; w = w->nextInFocusChain()) {
                if (layout.contains(w))
                    chain << w;
            }
            QCOMPARE(chain, layout);
        }
    }

    void theKeyboardAloneOpensAModule()
    {
        TPageWindow* window = TPageWindow::course();
        window->activateWindow();
        // Without an active window QApplication::focusWidget() is null and the keys below would
        // have no target.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(FormMenu->focusedControl(), nullptr);
        // The first Tab stops are the menu text, then the first module button.
        QTest::keyClick(window, Qt::Key_Tab);
        // From here the keys go to whatever widget holds the focus, as a keyboard would send them;
        // only the first Tab is sent to the window, since no control has the focus yet.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FormMenu->focusedControl(), FormMenu->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(FormSol1->Visible());
        QCOMPARE(window->windowTitle(), QStringLiteral("SOLEIL_1"));
        // The first page gives SUIVANT the focus: Enter goes on.
        QCOMPARE(FormSol1->focusedControl(), FormSol1->ButtonSuite);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!FormSol1->Visible());
        QCOMPARE(window->windowTitle(), QStringLiteral("SOLEIL_2"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
