#pragma once
// Lune, page 2 of 9: the pupil watches a whole lunation on a night sky, then names the four phases.

#include "shell/ModulePage.h"

class TFormLune2 : public TModulePage {
public:
    explicit TFormLune2(const TPagePlace& place);

    TMemo* Memo1;
    TButton* Button1;
    TPaintBox* PaintBox1;
    TImage* Image1;
    TImage* Image2;
    TMemo* Memo2;
    TButton* Button2;
    TMemo* Memo3;
    TPaintBox* PaintBox2;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    TMemo* Memo4;
    TTimer* Timer1;

    void FormShow() override;
    void Button1Click();
    void Button2Click();
    void PaintBox1Paint();
    void PaintBox2Paint();
    void Timer1Timer();
    void Edit1KeyDown(int key);
    void Edit2KeyDown(int key);
    void Edit3KeyDown(int key);
    void Edit4KeyDown(int key);
    // Ends the page early once two names have been corrected, k being the box just answered.
    void Fin(int k);

private:
    // The lunation's next step, and the Moon it is drawn on: its centre on the night sky, and
    // its radius, which the four phases of the second picture share.
    int Etape = 1;
    int XLune = 110;
    int YLune = 100;
    int RayonLune = 10;
    // The corrections made so far, two of which end the page early, and whether each of the
    // first two boxes has given its one more try.
    int Erreurs = 0;
    bool Reessai1 = false;
    bool Reessai2 = false;
    // What a correction says before the right name; the show handler writes it.
    QString BonneReponse;

    // The pieces every Moon phase of the page is drawn from, about the centre (x, y) with the
    // radius RayonLune: a half of the Moon's outline, the matching half of an inner ellipse of
    // half-width w and the Moon's height, the vertical diameter, and the fill of the sky colour
    // enclosed on one side.
    void DemiContour(int x, int y, bool gauche);
    void DemiEllipse(int x, int y, int w, bool gauche);
    void Diametre(int x, int y);
    void Remplir(int x, int y, bool gauche);
    // Writes a correction into the feedback memo and the right name back into the box.
    void Corrige(TEdit* edit, const QString& lead, const QString& nom, const QString& texte);

    // A phase named in a box: the words of its right name (juste and mot), in the boxes that
    // give one more try those of the phase it is taken for (confondu and mot; left empty in the
    // others), and the name written back in a correction.
    struct TNomPhase {
        QString juste;
        QString confondu = {};
        QString mot;
        QString nom;
        QString texte;
    };
    // Reads the phase typed in the box: "Bien sur !", or a correction counted as a fault, and
    // true; the phase it is taken for, the first time, empties the box for another try and
    // returns false.
    bool NommePhase(TEdit* edit, bool& reessai, const TNomPhase& phase);
    // Reads the phase typed in a box that gives no other try: "Bien sur !" and true, or the
    // correction after "NON !" and false.
    bool LitPhase(TEdit* edit, const TNomPhase& phase);
};

extern TFormLune2* FormLune2;
