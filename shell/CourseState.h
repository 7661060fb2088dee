#pragma once
// What the pages share while the course runs. The course object holds one of these; each page
// reads and writes it under the names its lessons use (`Retour`, `Reponses`, `Tirage`, `Ciel`,
// `NbPas`, `Citees`).

#include "forms/RunTime.h"

#include <array>
#include <cstddef>

// A star of the sky of Soleil 2 and 3, as its offset in pixels from the pole star (y downwards)
// and in polar form.
struct TEtoile {
    Extended X = 0;
    Extended Y = 0;
    Extended R = 0;
    Extended Phi = 0;
};

// What each answer the day-and-night module remembers says, by its index in `Reponses`. An
// entry is true when the pupil answered right.
enum TReponse : std::size_t {
    // Jour 1: Moscou "oui" and Sidney "non".
    rMoscouSidney = 0,
    // Jour 1: Vienne and Montréal "oui".
    rVienneMontreal = 1,
    // Jour 1: Oran and Accra "non".
    rOranAccra = 2,
    // Jour 2, OK: affirmation 1, the false one, left unticked.
    rAffirmation1 = 3,
    // Jour 2, OK: affirmations 2, 3 and 4, the true ones, ticked.
    rAffirmation2 = 4,
    rAffirmation3 = 5,
    rAffirmation4 = 6,
    // Jour 2: the first definition recognised as a tropic.
    rTropique = 7,
    // Jour 2: the second definition recognised as a polar circle.
    rCerclePolaire = 8,
    // Jour 3: the seasons typed in their order, or the reason for the hot season accepted.
    rSaisons = 9,
    NombreReponses = 10,
};

// The superior planets in the order the lessons list them; `Citees` is indexed alike.
inline constexpr std::array<const char*, 6> NomsSuperieures { "MARS", "JUPITER", "SATURNE", "URANUS", "NEPTUNE",
    "PLUTON" };

struct TCourseState {
    // The page being shown was reached with PRECEDENT: SUIVANT and the menu clear it.
    bool Retour = false;
    // The variant (0 to 2) that the day-and-night module draws its dates, poles and seasons
    // from; the menu draws it again each time it shows.
    int Tirage = 0;
    // The day-and-night module's remembered answers, indexed by TReponse; the menu clears them
    // each time it shows.
    std::array<bool, NombreReponses> Reponses {};

    // The sky of Soleil 2 and 3, drawn once when Soleil 2 is built: star 0 is the pole star,
    // star 18 sets and star 19 rises while the sky turns.
    std::array<TEtoile, 20> Ciel {};
    // How many steps Soleil 2's animation takes, which is also how long its photo's trails are;
    // Soleil 3 draws its trails over as many steps.
    int NbPas = 30;

    // The superior planets the pupil has named so far, in the order of NomsSuperieures:
    // Planète 1 clears the list when shown and notes the ones given by
    // mistake for an inferior planet; Planète 2 starts from them.
    std::array<bool, 6> Citees {};
};
