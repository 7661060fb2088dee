#pragma once
// The pupil watches the stars turn about the pole star and says what trail a star leaves all night.

#include "shell/ModulePage.h"
#include "forms/RunTime.h"

#include <QPoint>

#include <array>

// Where the pole star is on both pages.
constexpr int PoleX = 180;
constexpr int PoleY = 100;

// The sky's rotation after the given number of animation steps, of nbPas in the animation.
Extended AnglePas(int pas, int nbPas);
// Where a star is once the sky has turned by the angle a.
QPoint PositionEtoile(const TEtoile& etoile, Extended a);

class TFormSol2 : public TModulePage {
public:
    explicit TFormSol2(const TPagePlace& place);

    // The sky this page draws once when built, and Soleil 3 draws again.
    std::array<TEtoile, 20>& Ciel = state().Ciel;
    int& NbPas = state().NbPas;

    TPaintBox* PaintBox1;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TMemo* Memo1;
    TButton* ButtonSuite1;
    TMemo* Memo2;
    TMemo* Memo3;
    TRadioGroup* RadioGroup1;
    TMemo* Memo4;
    TTimer* Timer1;
    TTimer* Timer2;

    void FormCreate() override;
    void FormShow() override;
    void PaintBox1Paint();
    void ButtonSuite1Click();
    void Timer1Timer();
    void Timer2Timer();
    void RadioGroup1Click();

    // Sets every star's pixel, the sky turned by the angle a, to the colour.
    void Affich(TColor couleur, Extended a);
    // Draws each star's trail over n steps of the sky's rotation from its starting place.
    void Photo(int n);

private:
    // Brings the people, the dog and the tree back in front of what was just drawn in the sky.
    void PremierPlan();

    // Number of the next animation step.
    int Pas = 1;
    // The rotation at which the stars were last drawn, so that the next tick can erase them.
    Extended AngleAvant = 0;
    // How many steps of trails the photo shows; 0 until the photo is taken.
    int Pose = 0;
};

extern TFormSol2* FormSol2;
