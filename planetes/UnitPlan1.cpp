// The pupil starts a planet's trail across the starry sky, reads about retrograde motion and
// names the two inferior planets, one per box, with one second chance per box.

#include "planetes/UnitPlan1.h"

#include "shell/Course.h"

TFormPlan1* FormPlan1 = nullptr;


namespace {

// Upper-casing leaves "é" as it is, so the accented spelling of Vénus needs its own form.
const char* const NomsInferieures[] = { "MERCURE", "VENUS", "VéNUS" };

// The stars of the sky picture, in paint-box coordinates (the page adds 120 to y).
constexpr QPoint Etoiles[] = {
    { 102, 2 }, { 200, 2 }, { 14, 20 }, { 34, 20 }, { 114, 26 }, { 140, 32 }, { 164, 28 }, { 254, 36 }, { 90, 50 },
    { 120, 62 }, { 135, 54 }, { 182, 52 }, { 188, 58 }, { 270, 53 }, { 280, 50 }, { 184, 84 }, { 248, 84 },
    { 282, 156 }, { 290, 167 }, { 26, 194 }, { 190, 196 }, { 280, 180 }, { 34, 212 }, { 70, 208 }, { 170, 216 },
    { 204, 213 }, { 262, 230 }, { 38, 240 }, { 240, 240 }, { 26, 260 }, { 136, 268 }, { 150, 276 }, { 184, 280 },
    { 210, 298 }, { 230, 298 },
};

// The retrograde loop of the first trail, in the same coordinates.
constexpr QPoint Boucle[] = {
    { 81, 82 }, { 90, 88 }, { 99, 96 }, { 103, 105 }, { 99, 110 }, { 90, 108 }, { 81, 105 }, { 75, 99 }, { 72, 90 },
    { 76, 85 }, { 81, 81 },
};

constexpr int SkyTop = 120;

// What the sky shows before and after the trails, for a pupil who listens.
const QString CielVide = QStringLiteral("Un ciel bleu nuit semé d'étoiles blanches, encore sans trajectoire");
const QString CielTrace
    = QStringLiteral("Deux trajectoires jaunes parmi les étoiles : celle du haut fait une boucle, celle du bas reste presque droite");
// One tick draws one point of each trail; the longer trail has 44 points.
constexpr int TrailLength = 44;

const QStringList Memo1Lines {
    QStringLiteral("En plus du Soleil et de la Lune, d'autres astres se déplacent"),
    QStringLiteral("lentement parmi les étoiles : ce sont les planètes."),
    QStringLiteral("Si l'on note la position d'une planète parmi les étoiles"),
    QStringLiteral("pendant plusieurs mois, on obtient une trajectoire semblable"),
    QStringLiteral("à l'une des deux trajectoires jaunes qui vont apparaître."),
};

const QStringList Memo2Lines {
    QStringLiteral("En général, une planète se déplace vers l'est parmi les étoiles ;"),
    QStringLiteral("mais pendant de courtes périodes, elle repart vers l'ouest :"),
    QStringLiteral("on dit que la planète rétrograde."),
    QStringLiteral("Sa vitesse et son éclat changent aussi au fil des mois,"),
    QStringLiteral("ce que ce dessin ne montre pas."),
    QStringLiteral("Les planètes restent toujours près de l'écliptique, le chemin"),
    QStringLiteral("que suit le Soleil parmi les étoiles au cours de l'année."),
    QStringLiteral("Deux planètes ne se voient que le soir, peu après le coucher"),
    QStringLiteral("du Soleil, ou le matin, peu avant son lever :"),
    QStringLiteral("on les appelle les planètes inférieures."),
    QStringLiteral("Connais-tu leurs noms ? Écris-les dans les deux cases"),
    QStringLiteral("à gauche, un nom par case."),
};

bool NamesMercure(const QString& t) { return Has(t, QString::fromUtf8(NomsInferieures[0])); }
bool NamesVenus(const QString& t)
{
    return Has(t, QString::fromUtf8(NomsInferieures[1])) || Has(t, QString::fromUtf8(NomsInferieures[2]));
}

// The reply to an answer that names no new inferior planet. Only the first superior planet it
// names is kept for page 2, which starts from the planets the pupil already knows.
QString NotInferior(const QString& t, const QString& noPlanet, std::array<bool, 6>& citees)
{
    for (size_t i = 0; i < NomsSuperieures.size(); ++i) {
        const QString name = QString::fromLatin1(NomsSuperieures[i]);
        if (Has(t, name)) {
            citees[i] = true;
            return QStringLiteral("Non, ") + LowerCase(name) + QStringLiteral(" n'est pas une planète inférieure.");
        }
    }
    return noPlanet;
}

} // namespace

TFormPlan1::TFormPlan1(const TPagePlace& place)
    : TModulePage(place)
{
    Memo4 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModuleTwoEmptyLines);
    Memo1 = memo({ 304, 104, 489, 97 }, Memo1Lines);
    PaintBox1 = paintBox({ 0, 120, 300, 300 }, on(&TFormPlan1::PaintBox1Paint));
    Button1 = button({ 720, 200, 57, 25 }, QStringLiteral("Début"), on(&TFormPlan1::Button1Click));
    Memo2 = memo({ 304, 232, 489, 233 }, Memo2Lines);
    Edit1 = edit({ 8, 432, 121, 27 }, on(&TFormPlan1::Edit1KeyDown));
    Edit2 = edit({ 144, 432, 121, 27 }, on(&TFormPlan1::Edit2KeyDown));
    Label2 = label({ 8, 464, 0, 0 }, QString());
    Timer1 = timer(200, on(&TFormPlan1::Timer1Timer));

    for (TMemo* m : { Memo1, Memo2 }) {
        m->setReadOnly(true);
        m->setBorder(false);
    }
    Button1->setHandCursor();
    PaintBox1->setAccessibleName(CielVide);
    Edit1->setAccessibleName(QStringLiteral("Première planète inférieure"));
    Edit2->setAccessibleName(QStringLiteral("Seconde planète inférieure"));
    Memo2->SetVisible(false);
    Memo2->SetEnabled(false);
    for (TEdit* e : { Edit1, Edit2 }) {
        e->SetVisible(false);
        e->SetEnabled(false);
    }
    Label2->SetVisible(false);
}

void TFormPlan1::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Compteur = 0;
    Timer1->SetEnabled(false);
    Button1->SetEnabled(true);
    Memo2->SetEnabled(false);
    Memo2->SetVisible(false);
    for (TEdit* e : { Edit1, Edit2 }) {
        e->SetEnabled(false);
        e->SetVisible(false);
        e->setText(QString());
    }
    Reessai1 = false;
    Reessai2 = false;
    VenusCitee = false;
    MercureCitee = false;
    Label2->SetVisible(false);
    Label2->setCaption(QString());
    Citees.fill(false);
    PaintBox1->setAccessibleName(CielVide);
    // "Début" is the pupil's only step until the trail is drawn: Enter or Space starts it.
    Button1->SetFocus();
}

void TFormPlan1::PaintBox1Paint()
{
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clNavy);
    Canvas.Rectangle(0, SkyTop, 300, SkyTop + 300);
    for (const QPoint& star : Etoiles)
        Canvas.SetPixel(star.x(), star.y() + SkyTop, clWhite);
}

void TFormPlan1::Button1Click()
{
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormPlan1::Timer1Timer()
{
    const int k = Compteur;
    // The first trail runs down along a slope, turns back through its loop (the planet
    // retrogrades) and goes on along nearly the same slope.
    if (k <= 8)
        Canvas.SetPixel(9 * k, 3 * k + 174, clYellow);
    else if (k <= 19)
        Canvas.SetPixel(Boucle[k - 9].x(), Boucle[k - 9].y() + SkyTop, clYellow);
    else if (k < TrailLength)
        Canvas.SetPixel(9 * (k - 10), 3 * (k - 20) + 203, clYellow);
    if (k <= 33)
        Canvas.SetPixel(9 * k, 3 * k + 255, clYellow);

    Compteur = k + 1;
    if (Compteur < TrailLength)
        return;
    Timer1->SetEnabled(false);
    PaintBox1->setAccessibleName(CielTrace);
    Memo2->SetEnabled(true);
    Memo2->SetVisible(true);
    Edit1->SetEnabled(true);
    Edit1->SetVisible(true);
    Edit2->SetVisible(true);
    Edit1->SetFocus();
}

void TFormPlan1::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit1->text());
    Label2->SetVisible(true);

    QString lead;
    if (NamesMercure(t)) {
        MercureCitee = true;
        lead = QStringLiteral("Mercure ");
    } else if (NamesVenus(t)) {
        VenusCitee = true;
        lead = QStringLiteral("Vénus ");
    }
    if (MercureCitee || VenusCitee) {
        Label2->setCaption(lead + QStringLiteral("est une planète inférieure. Nomme la seconde."));
        Edit1->SetEnabled(false);
        Edit2->SetEnabled(true);
        Edit2->SetFocus();
        return;
    }

    const QString message = NotInferior(t, QStringLiteral("Tu ne donnes pas correctement le nom  d'une planète."), Citees);
    if (!Reessai1) {
        Label2->setCaption(message + QStringLiteral(" Recommence !"));
        Edit1->setText(QString());
        Edit1->SetFocus();
        Reessai1 = true;
        return;
    }
    Label2->setCaption(message + QStringLiteral(" Les planètes inférieures sont Mercure et Vénus."));
    Edit1->SetEnabled(false);
    Suite();
}

void TFormPlan1::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit2->text());

    // The planet named in the first box does not count a second time.
    QString lead;
    if (NamesMercure(t) && !MercureCitee) {
        MercureCitee = true;
        lead = QStringLiteral("Mercure ");
    } else if (NamesVenus(t) && !VenusCitee) {
        VenusCitee = true;
        lead = QStringLiteral("Vénus ");
    }
    if (MercureCitee && VenusCitee) {
        Label2->setCaption(lead + QStringLiteral("est la deuxième planète inférieure. C'est bien."));
        Edit2->SetEnabled(false);
        Suite();
        return;
    }

    const QString message
        = NotInferior(t, QStringLiteral("Tu ne donnes pas correctement le nom  d'une autre planète."), Citees);
    if (!Reessai2) {
        Label2->setCaption(message + QStringLiteral(" Recommence !"));
        Edit2->setText(QString());
        Edit2->SetFocus();
        Reessai2 = true;
        return;
    }
    Label2->setCaption(message
        + (MercureCitee ? QStringLiteral(" L'autre planète inférieure est Vénus.")
                        : QStringLiteral(" L'autre planète inférieure est Mercure.")));
    Edit2->SetEnabled(false);
    Suite();
}

void TFormPlan1::Suite()
{
    ButtonAide->SetEnabled(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
