// What a pupil who listens through a screen reader is told beyond the focused control: the
// page read as it is shown when it opens, and the lines an answer writes, each before the
// control the focus moves to next; and that nothing of it exists without a screen reader.

#include "forms/Announcer.h"
#include "forms/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

// A lesson page: a label laid out before the memo beside it, a drawing at the top, a memo
// hidden until later, a feedback memo left empty, and a button that answers.
class TLessonPage : public TForm {
public:
    TLessonPage()
        : TForm(QStringLiteral("LEÇON"))
    {
        PaintBox1 = paintBox({ 0, 0, 800, 10 });
        PaintBox1->widget()->setAccessibleName(QStringLiteral("Le ciel du soir"));
        Label1 = label({ 400, 20, 0, 0 }, QStringLiteral("À droite"));
        Memo1 = memo({ 10, 20, 300, 100 },
            { QStringLiteral("Le soleil se lève"), QStringLiteral("à l'est."), QString(), QStringLiteral("Il se couche à l'ouest") });
        Memo2 = memo({ 10, 420, 300, 60 }, { QStringLiteral("Une question"), QStringLiteral("apparaît") });
        Memo2->SetVisible(false);
        Memo3 = memo({ 400, 420, 300, 60 }, { QString(), QString() });
        Button1 = button({ 600, 500, 100, 30 }, QStringLiteral("SUIVANT"), [this] {
            Memo3->setLine(0, QStringLiteral("NON, regarde à nouveau,"));
            Memo3->setLine(1, QStringLiteral("le soleil se lève à l'est."));
            Button2->SetFocus();
        });
        Button2 = button({ 480, 500, 100, 30 }, QStringLiteral("AUTRE"));
    }
    void FormShow() override
    {
        // What the show handler writes is read with the page, not on its own.
        Memo3->setLine(0, QString());
        Label1->setCaption(QStringLiteral("À droite"));
        Button1->SetFocus();
    }
    TPaintBox* PaintBox1;
    TLabel* Label1;
    TMemo* Memo1;
    TMemo* Memo2;
    TMemo* Memo3;
    TButton* Button1;
    TButton* Button2;
};

const QString PageRead = QStringLiteral(
    "LEÇON. Le soleil se lève à l'est. Il se couche à l'ouest. À droite. Le ciel du soir.");

// What assistive technology was told, in order: the announcements shown and the focus moves.
QStringList told;

void recordTold(QAccessibleEvent* e)
{
    QAccessibleInterface* a = e->accessibleInterface();
    if (!a)
        return;
    if (e->type() == QAccessible::ObjectShow && a->role() == QAccessible::Notification)
        told << QStringLiteral("say: ") + a->text(QAccessible::Name);
    else if (e->type() == QAccessible::Focus)
        told << QStringLiteral("focus: ") + a->text(QAccessible::Name);
}

} // namespace

class TestAnnouncer : public QObject {
    Q_OBJECT

    TLessonPage* page = nullptr;
    QStringList heard;

private slots:
    void initTestCase()
    {
        TPageWindow::course()->resize(800, 553);
        Announcer::setListener([this](TForm*, const QString& text) { heard << text; });
    }

    void init()
    {
        page = new TLessonPage;
        heard.clear();
    }

    void cleanup()
    {
        delete page;
        page = nullptr;
    }

    void cleanupTestCase() { Announcer::setListener({}); }

    void pageIsReadAsShownInReadingOrder()
    {
        page->Show();
        // Rows from the top, each from the left, whatever the layout order; a memo's rows make
        // sentences, its empty lines part them; empty and hidden controls say nothing; the
        // drawings' names come after the texts.
        QCOMPARE(Announcer::pageReading(page), PageRead);
        page->Memo2->SetVisible(true);
        QCOMPARE(Announcer::pageReading(page),
            QStringLiteral("LEÇON. Le soleil se lève à l'est. Il se couche à l'ouest. À droite. Une question apparaît. "
                           "Le ciel du soir."));
        QCOMPARE(Announcer::controlReading(page->Memo2), QStringLiteral("Une question apparaît."));
        QCOMPARE(Announcer::controlReading(page->Button1), QString());
    }

    void pointerIsPlacedInTenthsOfTheDrawingUnderIt_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("drawingShown");
        QTest::addColumn<QString>("place");
        const QString tenths = QStringLiteral("Pointeur à %1 dixièmes depuis la gauche, %2 dixièmes depuis le haut.");
        // The drawing is 800x10 at the top of the page: its middle is 5 tenths down it.
        QTest::addRow("on the drawing") << QPoint(400, 5) << true << tenths.arg(5).arg(6);
        QTest::addRow("its top-left pixel") << QPoint(0, 0) << true << tenths.arg(0).arg(0);
        QTest::addRow("its bottom-right pixel") << QPoint(799, 9) << true << tenths.arg(10).arg(10);
        QTest::addRow("off the drawing: of the page") << QPoint(400, 276) << true << tenths.arg(5).arg(5);
        QTest::addRow("over the hidden drawing: of the page") << QPoint(400, 5) << false << tenths.arg(5).arg(0);
    }
    void pointerIsPlacedInTenthsOfTheDrawingUnderIt()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, drawingShown);
        QFETCH(QString, place);
        page->Show();
        page->PaintBox1->SetVisible(drawingShown);
        QCOMPARE(Announcer::pointerPlace(page, at), place);
    }

    void nothingIsMadeWithoutAScreenReader()
    {
        if (QAccessible::isActive())
            QSKIP("a screen reader listens here");
        TPageWindow* window = TPageWindow::course();
        const qsizetype children = window->children().size();
        page->Show();
        QTest::keyClick(page->Button1->widget(), Qt::Key_Space);
        QCOMPARE(page->Memo3->line(0), QStringLiteral("NON, regarde à nouveau,"));
        QVERIFY(heard.isEmpty());
        QCOMPARE(window->children().size(), children);
    }

    void pageAndFeedbackAreSaidBeforeTheFocus()
    {
        // Qt tells assistive technology anything only while one has turned accessibility on:
        // tests/e2e/with_reader_bus.sh runs this test with one.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no assistive technology can turn accessibility on offscreen");
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            QSKIP("no assistive technology turned accessibility on");
        TPageWindow* window = TPageWindow::course();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        told.clear();
        QAccessible::installUpdateHandler(recordTold);
        page->Show();
        const QStringList opening = told;
        told.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const QStringList answer = told;
        told.clear();
        page->Memo2->SetVisible(true);
        const QStringList reveal = told;
        QAccessible::installUpdateHandler(nullptr);

        // The page, then the one focus move its show handler made, where it ended.
        QCOMPARE(opening, QStringList({ QStringLiteral("say: ") + PageRead, QStringLiteral("focus: SUIVANT") }));
        // Every line the answer wrote, in order, then the control the focus moved to.
        QCOMPARE(answer,
            QStringList({ QStringLiteral("say: NON, regarde à nouveau,"), QStringLiteral("say: le soleil se lève à l'est."),
                QStringLiteral("focus: AUTRE") }));
        QCOMPARE(reveal, QStringList { QStringLiteral("say: Une question apparaît.") });
        QCOMPARE(heard,
            QStringList({ PageRead, QStringLiteral("NON, regarde à nouveau,"), QStringLiteral("le soleil se lève à l'est."),
                QStringLiteral("Une question apparaît.") }));
    }

    void captionsAndDrawingNamesAreSaidAsTheyChange()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no assistive technology can turn accessibility on offscreen");
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            QSKIP("no assistive technology turned accessibility on");
        page->Show();
        heard.clear();
        page->Label1->setCaption(QStringLiteral("C'est vrai."));
        page->PaintBox1->setAccessibleName(QStringLiteral("Le soleil se couche à droite de l'arbre"));
        // A caption counted by an animation: the first change at once, the last once still.
        QTest::qWait(500);
        for (int day = 1; day <= 5; ++day)
            page->Label1->setCaption(QStringLiteral("%1 mars").arg(day));
        QTRY_COMPARE(heard.size(), 4);
        QCOMPARE(heard,
            QStringList({ QStringLiteral("C'est vrai."), QStringLiteral("Le soleil se couche à droite de l'arbre."),
                QStringLiteral("1 mars."), QStringLiteral("5 mars.") }));
        // Hidden, it says nothing.
        page->Label1->SetVisible(false);
        QTest::qWait(500);
        page->Label1->setCaption(QStringLiteral("caché"));
        QTest::qWait(500);
        QCOMPARE(heard.size(), 4);
    }
};

QTEST_MAIN(TestAnnouncer)
#include "test_announcer.moc"
