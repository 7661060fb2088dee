#pragma once
// What every page of the course shares: the page set, the moves between pages, the
// information memo of the first pages, and the question and drawing helpers.

#include "forms/Form.h"
#include "forms/RunTime.h"

#include <QPoint>

#include <initializer_list>

// Creates the 41 pages into their globals, the menu first.
void CreateCourse();

// -- Navigation -------------------------------------------------------------------------------

// The instruction memo of a module's first page and of the help page.
enum class TInfoVariant { ivModule, ivModuleTwoEmptyLines, ivHelp };
inline constexpr TInfoVariant ivModule = TInfoVariant::ivModule;
inline constexpr TInfoVariant ivModuleTwoEmptyLines = TInfoVariant::ivModuleTwoEmptyLines;
inline constexpr TInfoVariant ivHelp = TInfoVariant::ivHelp;
TMemo* InfoMemo(TForm* page, const QRect& r, bool readOnly, TInfoVariant variant);

// Leaves a page for another one: the page is disabled and hidden, the next one enabled and
// shown (its show handler runs inside this call).
void GoToPage(TForm* from, TForm* to);
// SUIVANT: Retour is cleared before the next page's show handler reads it.
void GoForward(TForm* from, TForm* next);
// PRECEDENT: Retour is set, so that the previous page locks its own PRECEDENT.
void GoBack(TForm* from, TForm* previous);
void GoToMenu(TForm* from);
// Opens the help over the page and leaves the page without a focused control.
void OpenHelp(TForm* page);

// -- Questions --------------------------------------------------------------------------------

// The answer text as handlers compare it: only the ASCII letters are upper-cased.
inline QString Answer(const QString& typed) { return UpperCase(typed); }
// True when the keyword occurs anywhere in the text.
inline bool Has(const QString& text, const QString& keyword) { return Pos(keyword, text) > 0; }
// True when any of the keywords occurs in the text.
bool HasAny(const QString& text, std::initializer_list<const char*> keywords);

// -- Drawing ----------------------------------------------------------------------------------

// The point at angle a on the circle of centre (cx, cy) and radius r, counter-clockwise on
// screen; each coordinate is truncated after the whole expression is evaluated.
QPoint OnCircle(Extended cx, Extended cy, Extended r, Extended a);
// A body of radius r centred on (x, y), with the canvas's current pen and brush.
void Body(TCanvas& canvas, int x, int y, int r);
