// The help glossary as the pupil uses it: opened with AIDE from a lesson page, a term chosen
// with the mouse or the arrow keys, its definition read, the window closed and opened again.

#include "forms/Application.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QScrollBar>
#include <QTest>

#include <cmath>

#include <memory>

namespace {

// The list as the pupil must see it, with the length of each definition.
struct TTerm {
    const char* item;
    const char* term; // what the definition is about, as it must name it
    int lines;
};

const TTerm Terms[] = {
    { "Module Soleil : Ciel nocturne ", "ciel nocturne", 2 },
    { "                        Constellations", "constellation", 6 },
    { "                        Ecliptique", "ecliptique", 3 },
    { "                        Etoile polaire", "etoile polaire", 4 },
    { "                        Grand cercle", "grand cercle", 2 },
    { "                        Mouvement diurne", "mouvement diurne", 8 },
    { "                        Période", "periode", 2 },
    { "                        Pôles", "poles", 5 },
    { "                        Sphère céleste", "sphere celeste", 3 },
    { "Module Jour et Nuit : Cercle polaire", "cercle polaire", 3 },
    { "                                  Equateur", "equateur", 5 },
    { "                                  Equinoxe", "equinoxe", 5 },
    { "                                  Latitude", "latitude", 4 },
    { "                                  Longitude", "longitude", 5 },
    { "                                  Solstice", "solstice", 5 },
    { "                                  Tropique", "tropique", 4 },
    { "                                   Zénith   ", "zenith", 4 },
    { "Module Lune : Eclipse de lune", "eclipse de lune", 2 },
    { "                        Eclipse de soleil", "eclipse de soleil", 2 },
    { "                        Libration", "libration", 2 },
    { "                        Période sidérale", "periode siderale", 2 },
    { "                        Période synodique", "periode synodique", 2 },
    { "Module Planètes : Conjonction", "conjonction", 3 },
    { "                             Elongation maximale", "elongation maximale", 2 },
    { "                             Opposition", "opposition", 3 },
    { "                             Planète inférieure.", "planete inferieure", 2 },
    { "                             Planète supérieure", "planete superieure", 2 },
    { "                             Rétrogradation  ", "retrogradation", 3 },
};

constexpr int AreaLines = 14;

// Lower case without accents, so that "Ecliptique" in the list finds "l'écliptique".
QString folded(const QString& s)
{
    QString out;
    for (QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    }
    return out;
}

QStringList definitionArea() { return FormAide->Memo2->lines(); }

QStringList storeLines(int first, int count) { return FormAide->Memo1->lines().mid(first, count); }

QStringList padded(QStringList lines)
{
    while (lines.size() < AreaLines)
        lines << QString();
    return lines;
}

} // namespace

class TestAide : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // The page that AIDE is pressed on: the first page of the Sun module, which reads only.
    TForm* lessonPage = nullptr;
    TButton* aideButton = nullptr;

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openHelp()
    {
        if (FormAide->Visible() && !closeHelp())
            return false;
        if (!aideButton->Enabled())
            return false;
        aideButton->press();
        if (!FormAide->Visible())
            return false;
        return true;
    }
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool closeHelp()
    {
        FormAide->pageWindow()->close();
        if (FormAide->Visible())
            return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        app = StartCourse();
        FormMenu->Button1->press();
        lessonPage = TPageWindow::course()->topPage();
        QVERIFY(lessonPage && lessonPage != FormMenu);
        for (TControl* c : lessonPage->controls()) {
            if (auto* b = dynamic_cast<TButton*>(c); b && b->caption() == QLatin1String("AIDE"))
                aideButton = b;
        }
        QVERIFY(aideButton);
    }

    void thePageShowsItsControlsAsLaidOut()
    {
        QVERIFY(openHelp());
        QCOMPARE(FormAide->pageWindow()->windowTitle(), QStringLiteral("AIDE"));
        QCOMPARE(FormAide->Label1->caption(), QStringLiteral("Clique sur le mot qui t'intéresse."));
        QVERIFY(FormAide->Label1->Visible());
        QVERIFY(!FormAide->Memo1->Visible());
        QVERIFY(FormAide->Memo2->Visible());
        QVERIFY(FormAide->Memo2->isReadOnly());
        QCOMPARE(FormAide->Memo2->lineCount(), AreaLines);
        QCOMPARE(FormAide->Memo3->line(0), QStringLiteral("NFORMATION IMPORTANTE"));

        QStringList items;
        for (const TTerm& t : Terms)
            items << QString::fromUtf8(t.item);
        QStringList shown;
        for (int i = 0; i < FormAide->ListBox1->count(); ++i)
            shown << FormAide->ListBox1->itemText(i);
        QCOMPARE(shown, items);
        // Rows are 19 page pixels high, as laid out: 18 of them show in the list at once.
        const qreal scale = FormAide->scale();
        QCOMPARE(FormAide->ListBox1->visualItemRect(FormAide->ListBox1->item(0)).height(), int(std::lround(19 * scale)));

        // The items overflow the list, so it scrolls.
        QScrollBar* bar = FormAide->ListBox1->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
    }

    void eachTermShowsItsOwnDefinition_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < NombreTermes; ++k)
            QTest::addRow("%s", qPrintable(QString::fromUtf8(Terms[k].item).trimmed())) << k;
    }
    void eachTermShowsItsOwnDefinition()
    {
        QFETCH(int, k);
        const TTerm& t = Terms[k];
        QCOMPARE(FormAide->Memo1->lineCount(), PremiereLigne.back());
        QCOMPARE(PremiereLigne[k + 1] - PremiereLigne[k], t.lines);

        QVERIFY(openHelp());
        FormAide->ListBox1->setCurrentRow(k);
        const QStringList area = definitionArea();
        const QStringList definition = storeLines(PremiereLigne[k], t.lines);
        QCOMPARE(area, padded(definition));

        // A definition is whole sentences about its own term: it starts with a capital, ends
        // with a full stop and names the term, so a shifted table would show here.
        QVERIFY2(definition.front().front().isUpper(), qPrintable(definition.front()));
        QVERIFY2(definition.back().endsWith(QLatin1Char('.')), qPrintable(definition.back()));
        QVERIFY2(folded(definition.join(QLatin1Char(' '))).contains(QLatin1String(t.term)), t.term);
        for (const QString& line : definition) {
            QVERIFY2(!line.trimmed().isEmpty(), t.term);
            QVERIFY2(line.size() <= 70, qPrintable(line));
        }

        // A screen reader says the term, then its definition.
        const QString name = FormAide->Memo2->accessibleName();
        QVERIFY2(folded(name).startsWith(QLatin1String(t.term).left(5)), qPrintable(name));
        QVERIFY2(name.contains(definition.back()), qPrintable(name));
    }

    // Nothing of the term read before may stay on screen, whichever is longer.
    void aTermReplacesThePreviousOne_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addRow("Mouvement diurne after Constellations") << 1 << 5;
        QTest::addRow("Constellations after Mouvement diurne") << 5 << 1;
        QTest::addRow("Ciel nocturne after Mouvement diurne") << 5 << 0;
        QTest::addRow("Rétrogradation after Equateur") << 10 << 27;
    }
    void aTermReplacesThePreviousOne()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QVERIFY(openHelp());
        FormAide->ListBox1->setCurrentRow(before);
        FormAide->ListBox1->setCurrentRow(after);
        QCOMPARE(definitionArea(), padded(storeLines(PremiereLigne[after], Terms[after].lines)));
        for (const QString& line : storeLines(PremiereLigne[before], Terms[before].lines))
            QVERIFY2(!definitionArea().contains(line), qPrintable(line));
    }

    void reopeningShowsNoTermAndAnEmptyArea()
    {
        QVERIFY(openHelp());
        FormAide->ListBox1->setCurrentRow(5);
        QVERIFY(!definitionArea().join(QString()).isEmpty());
        QVERIFY(closeHelp());
        QVERIFY(lessonPage->Visible());

        QVERIFY(openHelp());
        QCOMPARE(FormAide->ListBox1->itemIndex(), -1);
        QVERIFY(FormAide->ListBox1->selectedItems().isEmpty());
        QCOMPARE(definitionArea(), padded({}));
        // The list holds the keyboard, yet taking the focus chose nothing.
        QCOMPARE(FormAide->focusedControl(), FormAide->ListBox1);
        QCOMPARE(FormAide->ListBox1->itemIndex(), -1);
        QVERIFY(!FormAide->Memo2->accessibleName().isEmpty());
    }

    void keysAndClicksChooseTerms_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("shown");
        QTest::addRow("down from nothing") << QList<int> { Qt::Key_Down } << 0;
        QTest::addRow("down twice") << QList<int> { Qt::Key_Down, Qt::Key_Down } << 1;
        QTest::addRow("down, down, up") << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up } << 0;
        QTest::addRow("down, end") << QList<int> { Qt::Key_Down, Qt::Key_End } << 27;
        QTest::addRow("down, end, up") << QList<int> { Qt::Key_Down, Qt::Key_End, Qt::Key_Up } << 26;
    }
    void keysAndClicksChooseTerms()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, shown);
        QVERIFY(openHelp());
        TListBox* list = FormAide->ListBox1;
        for (int key : keys)
            QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(list->itemIndex(), shown);
        QCOMPARE(definitionArea(), padded(storeLines(PremiereLigne[shown], Terms[shown].lines)));
        // The chosen item is scrolled into view.
        QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(shown))));

        // A click on another visible item shows that one instead.
        list->scrollToTop();
        const int clicked = shown == 3 ? 4 : 3;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(clicked)).center());
        QCOMPARE(list->itemIndex(), clicked);
        QCOMPARE(definitionArea(), padded(storeLines(PremiereLigne[clicked], Terms[clicked].lines)));
    }

    void screenReadersCanNameEveryControl()
    {
        QVERIFY(openHelp());
        for (TControl* c : FormAide->controls())
            QVERIFY2(!c->widget()->accessibleName().isEmpty(), c->widget()->metaObject()->className());
        for (int k = 0; k < NombreTermes; ++k) {
            const QString said = FormAide->ListBox1->item(k)->data(Qt::AccessibleTextRole).toString();
            QCOMPARE(said, QString::fromUtf8(Terms[k].item).trimmed());
        }
    }

    void closingLeavesTheLessonPageAsItWas()
    {
        QVERIFY(openHelp());
        FormAide->ListBox1->setCurrentRow(2);
        lessonPage->flushRepaint();
        const int repaints = lessonPage->repaintCount();
        // A mark drawn while the help was open stays: closing the help runs no paint handler.
        lessonPage->Canvas.SetPixel(5, 5, clRed);
        QVERIFY(closeHelp());
        lessonPage->flushRepaint();
        QCOMPARE(lessonPage->repaintCount(), repaints);
        QCOMPARE(lessonPage->Canvas.Pixel(5, 5), clRed);
        QCOMPARE(TPageWindow::course()->topPage(), lessonPage);
        QVERIFY(lessonPage->Enabled());
        QVERIFY(aideButton->Visible());
    }
};

QTEST_MAIN(TestAide)
#include "test_aide.moc"
