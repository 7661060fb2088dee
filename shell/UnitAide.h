#pragma once
// The help: a window over the current page where the pupil reads the definition of a term.

#include "forms/Form.h"

class TFormAide : public TForm {
public:
    TFormAide();

    TMemo* Memo3;
};

extern TFormAide* FormAide;
