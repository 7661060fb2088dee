#pragma once
// The drawing the Planètes pages share: the aqua sky of a picture, the black orbits about a
// central body, the discs of the bodies, the small arrow of the diurnal motion, and where a
// body seen from a fixed Earth stands. Every routine leaves the pen and the brush as the pages'
// own drawing did, so that what a page draws next comes out the same.

#include "forms/Canvas.h"
#include "forms/RunTime.h"

#include <QPoint>

#include <initializer_list>

// The Earth's orbit, the same on every Sun-centred picture of the module, and its turn per tick.
inline constexpr int RayonTerre = 60;
inline constexpr Extended VitesseTerre = 0.05L;
// A free run has no end of its own; its tick count starts again after 50 minutes.
inline constexpr int TempsMax = 30000;

// The corners of a picture's sky, as Rectangle takes them (right and bottom excluded).
struct Cadre {
    int x1;
    int y1;
    int x2;
    int y2;
};

// The sky: an aqua rectangle without outline. The brush is left solid aqua, the pen clear.
void Ciel(TCanvas& canvas, const Cadre& ciel);

// A disc of radius r centred on (x, y) in one colour, without outline; the pen is left clear.
void Disque(TCanvas& canvas, TColor couleur, int x, int y, int r);

// The sky, the black orbits about the centre in the order given (the outer one first, so that
// the inner one's aqua inside does not cover it) and the central body's disc.
void Orbites(TCanvas& canvas, const Cadre& ciel, QPoint centre, std::initializer_list<int> rayons,
    TColor couleurCentre, int rayonCentre);

// The Earth-fixed picture: the sky and the blue Earth at its centre.
void TerreFixe(TCanvas& canvas, const Cadre& ciel, QPoint terre);

// The small curved blue arrow of the diurnal motion, from (x, y) up and to the left.
void FlecheDiurne(TCanvas& canvas, int x, int y);

// Where a body is drawn when the Earth is held at `fixe`: the body's offset from the Earth on
// the Sun-centred picture, carried over to the fixed Earth.
inline QPoint VueDeLaTerre(QPoint fixe, QPoint terre, QPoint astre) { return fixe + astre - terre; }
