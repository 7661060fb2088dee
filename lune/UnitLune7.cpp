// Lune, page 7 of 9: the pupil sees why slightly more than half of the Moon shows, says whether he knows the name of its rocking and types it.
#include "lune/UnitLune7.h"

#include "shell/Course.h"

// Asks one question, then shows the rest of the page by one of two paths. "non" writes the name
// into Edit2 and calls Suite at once; "oui" opens Edit1, and Return there judges the typed word,
// puts the reply in Edit2 and calls Suite. Suite is where both paths meet: it reveals the second
// picture with its text and unlocks ButtonSuite. No stage is stored, since the controls enabled at
// a given moment say where the pupil stands, and FormShow puts them back to the question.
TFormLune7* FormLune7 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Pour que la lune nous montre toujours exactement la même face, il"),
    QStringLiteral("faudrait aussi que les axes de rotation de la terre et de la lune soient"),
    QStringLiteral("parallèles. Ils ne le sont pas tout à fait : l'angle entre eux est de"),
    QStringLiteral("6 degrés et 40 minutes. Ci-contre, le pôle lunaire (en rouge) est visible"),
    QStringLiteral("de la terre quand la lune est en position 1, et pas en position 2."),
};

const QStringList Memo2Lines {
    QStringLiteral("L'existence de cet angle crée, vu de la terre, un léger balancement de la lune dans le ciel. Connais-tu le nom savant de ce "),
    QStringLiteral("balancement ? "),
};

const QStringList Memo3Lines {
    QStringLiteral("De la terre, on voit donc un peu plus de la moitié de la surface de la"),
    QStringLiteral("lune (environ 60 %). Nous venons d'en voir une raison ; voici les"),
    QStringLiteral("principales autres."),
    QStringLiteral("La lune ne tourne pas toujours à la même vitesse autour de la terre, alors"),
    QStringLiteral("qu'elle tourne régulièrement sur elle-même (sa trajectoire n'est pas"),
    QStringLiteral("exactement un cercle, la distance terre-lune n'est pas constante) :"),
    QStringLiteral("d'où un autre balancement."),
    QStringLiteral("La lune est proche de la terre : deux personnes aux antipodes ne voient"),
    QStringLiteral("pas exactement la même chose. Sur le dessin, X et Y sont deux personnes"),
    QStringLiteral("sur l'équateur terrestre : X voit la montagne lunaire (en rouge), Y non."),
    QString(),
    QString(),
    QStringLiteral("Et si on parlait maintenant des éclipses ..."),
};

} // namespace

TFormLune7::TFormLune7(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 250, 100 }, on(&TFormLune7::PaintBox1Paint));
    Label2 = label({ 24, 80, 8, 19 }, QStringLiteral("1"));
    Label3 = label({ 216, 80, 8, 19 }, QStringLiteral("2"));
    Memo1 = lessonMemo({ 256, 0, 537, 105 }, Memo1Lines);
    Memo2 = lessonMemo({ 8, 112, 785, 41 }, Memo2Lines);
    RadioGroup1 = radioGroup({ 16, 152, 153, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormLune7::RadioGroup1Click));
    Label4 = label({ 184, 168, 95, 19 }, QStringLiteral("Donne ce nom :"));
    Edit1 = edit({ 296, 168, 153, 27 }, on(&TFormLune7::Edit1KeyDown));
    // Serves as a line of output for the reply, which is why it has no key handler and is made
    // frameless and read-only below.
    Edit2 = edit({ 456, 168, 337, 27 });
    Memo3 = lessonMemo({ 224, 200, 569, 273 }, Memo3Lines);
    PaintBox2 = paintBox({ 0, 250, 210, 145 }, on(&TFormLune7::PaintBox2Paint));
    Label5 = label({ 25, 270, 11, 19 }, QStringLiteral("Y"));
    Label6 = label({ 25, 350, 11, 19 }, QStringLiteral("X"));

    for (TLabel* l : { Label2, Label3 }) {
        // The labels lie over the painted sky, so their background takes its colour.
        l->setColor(clAqua);
        l->setFontColor(clRed);
    }
    for (TLabel* l : { Label5, Label6 })
        l->setColor(clAqua);
    Edit2->setFrame(false);
    Edit2->setReadOnly(true);

    PaintBox1->setAccessibleName(QStringLiteral("La terre, son axe droit, entre la lune en position 1 à gauche et en "
                                                "position 2 à droite ; l'axe de la lune penche vers la droite : son pôle "
                                                "rouge est tourné vers la terre en 1, pas en 2"));
    PaintBox2->setAccessibleName(QStringLiteral("La terre à gauche, Y en haut et X en bas ; à droite la lune, sa montagne "
                                                "rouge sur son bord du bas, du côté de X"));
    RadioGroup1->setAccessibleName(QStringLiteral("Connais-tu le nom savant de ce balancement ?"));
    Edit1->setAccessibleName(QStringLiteral("Nom savant du balancement de la lune"));
    Edit2->setAccessibleName(QStringLiteral("Réponse sur le nom du balancement"));

    Label4->SetVisible(false);
    Conceal({ Edit1, Edit2, Memo3, PaintBox2 });
    Label5->SetVisible(false);
    Label6->SetVisible(false);
}

// Hides what a former visit revealed and empties both edits, so the old answer and its reply are
// gone when the question is asked again.
void TFormLune7::FormShow()
{
    ButtonSuite->SetEnabled(false);
    RadioGroup1->SetEnabled(true);
    RadioGroup1->setItemIndex(-1);
    Label4->SetVisible(false);
    for (TEdit* e : { Edit1, Edit2 }) {
        e->setText(QString());
        e->SetEnabled(false);
        e->SetVisible(false);
    }
    Conceal({ Memo3, PaintBox2 });
    Label5->SetVisible(false);
    Label6->SetVisible(false);
    // The question is the pupil's first step: it has the focus, for the arrows and Space.
    RadioGroup1->SetFocus();
}

void TFormLune7::PaintBox1Paint()
{
    // The sky's outline keeps whatever pen the last drawing left.
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Brush.setColor(clAqua);
    Canvas.Rectangle(0, 0, 250, 100);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clBlue);
    Canvas.Ellipse(100, 30, 140, 70);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(10, 40, 30, 60);
    Canvas.Ellipse(210, 40, 230, 60);
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clBlue);
    Canvas.MoveTo(120, 80);
    Canvas.LineTo(120, 20);
    // Both lunar axes lean the same way: the pole faces the Earth in one position only.
    Canvas.Pen.setColor(clWhite);
    // Each axis passes through its Moon's centre, (20, 50) or (220, 50), and the second is the
    // first moved 200 to the right. The lean is 8 across for 32 up, about 14 degrees, larger than
    // the angle given in the text.
    Canvas.MoveTo(12, 82);
    Canvas.LineTo(28, 18);
    Canvas.MoveTo(212, 82);
    Canvas.LineTo(228, 18);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clRed);
    // Both poles lie to the right of their Moon's centre. The Earth, at x 120, is to the right of
    // Moon 1 but to the left of Moon 2, so the same offset faces it in the first case and not in
    // the second.
    Canvas.Ellipse(23, 40, 26, 43);
    Canvas.Ellipse(223, 40, 226, 43);
}

// Draws in page coordinates, not from the box's own corner: the box stands at y 250 and is 145
// high, so the sky runs from 250 to 395. Moving PaintBox2 means shifting the shapes here and
// Label5 and Label6 too.
void TFormLune7::PaintBox2Paint()
{
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Brush.setColor(clAqua);
    Canvas.Rectangle(0, 250, 210, 395);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clBlue);
    Canvas.Ellipse(10, 300, 50, 340);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(150, 310, 170, 330);
    Canvas.Brush.setColor(clBlack);
    // The two observers: Y on the Earth's upper edge, then X on its lower one, next to their
    // labels.
    Canvas.Ellipse(28, 296, 32, 301);
    Canvas.Ellipse(28, 339, 32, 344);
    // The mountain sits on the Moon's lower edge: X, below the Earth, sees it; Y does not.
    Canvas.Brush.setColor(clRed);
    Canvas.Ellipse(159, 329, 161, 333);
}

void TFormLune7::RadioGroup1Click()
{
    RadioGroup1->SetEnabled(false);
    // Index 1 is "non". The typing step is skipped, so ButtonAide is not locked on this path.
    if (RadioGroup1->itemIndex() == 1) {
        Edit2->setText(QStringLiteral("On l'appelle la libration de la lune."));
        Reveal({ Edit2 });
        Suite();
        return;
    }
    Reveal({ Edit1 });
    // Locked until Return is pressed in Edit1, whose handler unlocks it.
    ButtonAide->SetEnabled(false);
    Edit1->SetFocus();
    Label4->SetVisible(true);
}

void TFormLune7::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    if (Has(Answer(Edit1->text()), QStringLiteral("LIBRATION")))
        Edit2->setText(QStringLiteral("Oui."));
    else
        Edit2->setText(QStringLiteral("Non, c'est la libration de la lune."));
    Reveal({ Edit2 });
    ButtonAide->SetEnabled(true);
    // There is one attempt: right or wrong, the edit is locked and the lesson goes on.
    Edit1->SetEnabled(false);
    Suite();
}

void TFormLune7::Suite()
{
    Reveal({ Memo3, PaintBox2 });
    // The letters are separate controls, not part of the drawing, so they have to be shown along
    // with PaintBox2.
    Label5->SetVisible(true);
    Label6->SetVisible(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
