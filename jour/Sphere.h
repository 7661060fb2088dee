#pragma once
// The celestial sphere of the day-and-night pages, seen from outside and slightly above its
// equator: the aqua picture square (0,0)-(380,380), the sphere of radius 150 about (190,190)
// with the Earth at its centre, the pole axis, the celestial equator, the ecliptic, an
// observer's horizon, the Sun's daily paths and the red arrows from the Earth.
//
// Every routine draws on the canvas it is given, in page pixels, and keeps no state: a page
// composes its picture by calling them in order (background first: Dessin1, then circles and
// paths, then Eclipt, Equat or Terre, Horizon, an arrow) and adds its own dots and labels.
// Each leaves the pen and brush as its last step set them, as said below; the pen position is
// wherever its last stroke ended. All values are computed in extended precision and every
// coordinate is truncated toward zero, never rounded.
//
// The equator is an ellipse of semi-axes 150 and 60 (the sphere seen from a little above the
// equator's plane: vertical scale 0.4, also used for the daily paths). Closed curves are traced
// as 64 segments, theta = 0.1 i for i = 0 to 63, so that each ends 0.017 rad past its start.

#include "forms/Canvas.h"
#include "forms/RunTime.h"

#include <QPoint>

class TLabel;

namespace Sphere {

// The obliquity of the ecliptic, 23.45 degrees.
constexpr Extended Obliquite = 0.40928L;

// A great circle of the sphere tilted by Phi from the equator: the equator ellipse turned by
// Phi on the screen (its major semi-axis 150 rises to the right for a positive Phi) with its
// minor semi-axis stretched to L. It crosses the equator ellipse at (190 ± G, 190 ± F).
// The ecliptic is the circle of Obliquite, a horizon the circle of its own angle.
struct TGrandCercle {
    Extended Phi = 0;
    Extended G = 0;
    Extended F = 60;
    Extended L = 60;

    // The point of the circle at the curve parameter theta, truncated: theta = 0 is the
    // crossing (190 + G, 190 + F), the first equinox point for the ecliptic, and the point
    // moves towards the upper right end of the major axis as theta grows.
    QPoint Point(Extended theta) const;
};
TGrandCercle GrandCercle(Extended phi);

// The background and the sphere: the aqua square (0,0)-(380,380), whose one-pixel outline
// keeps the pen colour the canvas last had, and the red sphere outline (40,40)-(340,340),
// filled aqua. Leaves the pen solid red and the brush solid aqua.
void Dessin1(TCanvas& canvas);

// The pole axis, a red line from (190,370) up to (190,10), and the Earth, a blue disc
// (186,186)-(194,194) without outline. Leaves the pen clear (its colour red) and the brush
// solid blue. `terre` is the same routine under the name one page gives it.
void Terre(TCanvas& canvas);
void terre(TCanvas& canvas);

// The pole axis and the Earth as Terre draws them, then the celestial equator in gray as a
// 64-segment closed curve from (340,190). Leaves the pen solid gray and the brush solid blue.
void Equat(TCanvas& canvas);

// The yellow ecliptic (the great circle of Obliquite, from (215,249)) and its four black
// 4-pixel dots, in this order: the equinox (215,249), the solstice (327,130), the equinox
// (164,130) and the solstice (52,249). Then shows the pole labels "N" and "S" when they are
// given (pages that draw the ecliptic without its labels pass none). Leaves the pen clear
// (its colour yellow) and the brush solid black.
void Eclipt(TCanvas& canvas, TLabel* nord = nullptr, TLabel* sud = nullptr);

// The silver horizon of an observer: the great circle tilted by the angle in radians. A
// negative angle puts the zenith up and to the right (-0.7854: an observer in France, the
// curve starting at (134,245)), a positive one down and to the right (0.7854: the southern
// hemisphere, from (245,245)); 0 is the equator itself, from (190,250). No dots. Leaves the
// pen solid silver and the brush as it was.
void Horizon(TCanvas& canvas, Extended angle);

// The Sun's daily path through (X, Y), a circle parallel to the equator seen like it: the
// ellipse of half-width a = |190 - X| and half-height Trunc(0.4 a) centred on (190, Y), drawn
// as two arcs, white counter-clockwise from the ray towards A = (XA, YA) to the ray towards
// B = (XB, YB) (the day, above the horizon), then black from B back to A (the night). A and B
// are where the path crosses the horizon of the picture. Nothing is filled. Leaves the pen
// solid black and the brush solid aqua.
void Sol(TCanvas& canvas, int X, int Y, int XA, int YA, int XB, int YB);

// The two solstice paths seen from the pole: the ellipse of half-width a = |190 - X| and
// half-height Trunc(0.4 a) centred on (190, Y) outlined in white, and the same ellipse
// centred on (190, 380 - Y) outlined in black, both filled aqua. Leaves the pen solid black
// and the brush solid aqua.
void Sol2(TCanvas& canvas, int X, int Y);

// A parallel circle (a tropic, a polar circle, a daily path) through (X, Y), X > 190, in the
// given colour: a 64-segment closed curve of half-width a = |190 - X| and half-height
// Trunc(a x rapport) about (190, Y), starting at (X, Y). Leaves the pen solid in that colour
// and the brush as it was.
void Sol2(TCanvas& canvas, int X, int Y, TColor couleur, Extended rapport);

// The tropics: the Sun's daily paths at the two solstices, through the solstice points
// (325,129) and (328,245), as fuchsia parallel circles of ratio 0.4. Leaves the pen solid
// fuchsia and the brush as it was.
void Tropiques(TCanvas& canvas);

// The polar circles: the blue parallel circles through (260,60) and (260,320), of ratio 0.2.
// Leaves the pen solid blue and the brush as it was.
void CerclesPolaires(TCanvas& canvas);

// The red arrows from the Earth towards an observer's zenith, each a shaft and a two-stroke
// head. They set the pen colour to red and keep the pen style they find, so they are drawn
// after a routine that leaves the pen solid (Terre and Eclipt leave it clear); flechcpn2
// alone makes the pen solid first. The brush is untouched.
void Flechtn(TCanvas& canvas);   // up and right at 45 degrees: an observer in France
void flechtn(TCanvas& canvas);   // the same arrow under the name two pages give it
void flechts(TCanvas& canvas);   // down and right at 45 degrees: the southern hemisphere
void flechpn(TCanvas& canvas);   // straight up: an observer at the North Pole
void flecheq(TCanvas& canvas);   // to the right: an observer on the equator
void flechtpn(TCanvas& canvas);  // slightly above the right: an observer in the tropics
void flechcpn(TCanvas& canvas);  // steeply up and right: an observer on the polar circle
void flechcpn2(TCanvas& canvas); // almost straight up: an observer beyond the polar circle

// A Sun at (x, y): a yellow disc of radius 5 without outline. Leaves the pen clear and the
// brush solid yellow.
void Soleil(TCanvas& canvas, int x, int y);

// The sphere of the seasons pages, before its Sun or its observer: Dessin1, the equator as
// one gray ellipse (the box (40,130)-(340,250) of the Sun's path at the equinoxes), the pole
// axis and the Earth, then the ecliptic and its four points without the pole labels. Leaves
// the pen clear and the brush solid black, as Eclipt does.
void DessinSaisons(TCanvas& canvas);

// What an observer sees of the sphere over the Sun's path: the ecliptic and its points, which
// show the pole labels, the pole axis, the Earth and the equator, the observer's horizon at
// the given angle, then his zenith arrow (one of the arrow routines above). Leaves the pen
// solid red and the brush solid blue.
void Ciel(TCanvas& canvas, Extended horizon, void (*fleche)(TCanvas&), TLabel* nord, TLabel* sud);

} // namespace Sphere
