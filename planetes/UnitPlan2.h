#pragma once
// Planètes, page 2 of 9: the pupil lists the superior planets, sees the ones forgotten, then
// copies the words that show which of two orbits is the Earth's.

#include "shell/ModulePage.h"

class TFormPlan2 : public TModulePage {
public:
    explicit TFormPlan2(const TPagePlace& place);

    TMemo* Memo4;
    TEdit* Edit2;
    TLabel* Label5;
    TMemo* Memo1;
    TPaintBox* PaintBox1;
    TLabel* Label3;
    TLabel* Label2;
    TMemo* Memo2;
    TEdit* Edit1;
    TLabel* Label4;

    void FormShow() override;
    void Edit2KeyDown(int key);
    void Edit1KeyDown(int key);
    void PaintBox1Paint();

private:
    // The superior planets named so far, on page 1 and here.
    std::array<bool, 6>& Citees = state().Citees;
    // How many were named when the page opened, and once the pupil has answered.
    int NbAvant = 0;
    int NbApres = 0;

    int CountCitees() const;
    // The line that asks for superior planets, recalling those already named.
    QString Instruction() const;
    // How many the answer added, or forgot.
    QString CountFeedback() const;
    QString AnswerSentence() const;
};

extern TFormPlan2* FormPlan2;
