#pragma once
// The pupil clicks on the photo of the sky: the pole star, the star that rose, the setting star's trail.

#include "shell/ModulePage.h"

#include <array>

class TFormSol3 : public TModulePage {
public:
    explicit TFormSol3(const TPagePlace& place);

    // Soleil 2's sky, drawn again here with trails of NbPas steps.
    const std::array<TEtoile, 20>& Ciel = state().Ciel;
    int& NbPas = state().NbPas;

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TMemo* Memo2;
    TMemo* Memo3;
    TLabel* LabelPol;
    TLabel* LabelLev;
    TLabel* LabelCou;

    void FormShow() override;
    void FormMouseDown(int X, int Y) override;
    void PaintBox1Paint();

    // Draws every trail of the photo, the trail of star k (1 to 20) in the given colour from
    // now on, the others in the colour they already have.
    void Photo(int k, TColor couleur);

private:
    // Names the photo after the stars picked out in colour on it.
    void NommerPhoto();

    // Which click the page expects next: 1 the pole star, 2 the rising star, 3 the setting star's
    // trail, 4 none.
    int Etape = 1;
    // At step 2 the pupil still has a second try.
    bool PremierEssai = true;
    // The colour of each star's trail and of the pole star: a trail the page has picked out
    // keeps its colour when the photo is drawn again, so that the texts naming it stay true.
    std::array<TColor, 20> Trace {};
    TColor Polaire = clYellow;
};

extern TFormSol3* FormSol3;
