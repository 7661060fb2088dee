#pragma once
// The pupil opens the help over any lesson page, clicks a term of the course and reads its definition.

#include "forms/Form.h"

#include <array>

// The number of terms in the glossary, one list item each.
constexpr int NombreTermes = 28;

// Where each term's definition starts among the lines of the hidden store: the definition of
// item k runs from line PremiereLigne[k] to line PremiereLigne[k + 1] - 1, and the last entry
// is the number of lines in the store.
constexpr std::array<int, NombreTermes + 1> PremiereLigne { 0, 2, 8, 11, 15, 17, 25, 27, 32, 35, 38, 43, 48, 52, 57,
    62, 66, 70, 72, 74, 76, 78, 80, 83, 85, 88, 90, 92, 95 };

// The lines of the definition area that a definition may fill.
constexpr int LignesDefinition = 10;

class TFormAide : public TForm {
public:
    TFormAide();

    TLabel* Label1;
    TMemo* Memo1;
    TMemo* Memo2;
    TListBox* ListBox1;
    TMemo* Memo3;

    void FormShow() override;
    void ListBox1Click();

private:
    // Shows the definition of item k in the definition area; any other k leaves it empty.
    void Affich(int k);
};

extern TFormAide* FormAide;
