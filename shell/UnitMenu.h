#pragma once
// The menu: the pupil picks one of the four modules, reads the credits or quits. Each time it
// shows, it renews what the day-and-night module shares.

#include "forms/Form.h"

class TCourse;

class TFormMenu : public TForm {
public:
    explicit TFormMenu(TCourse* course);

    TLabel* Label1;
    TMemo* Memo1;
    TImage* Image1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TBitBtn* BitBtn1;
    TButton* Button5;

    void FormShow() override;
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

private:
    TCourse* course_;
    void openModule(int module);
};

extern TFormMenu* FormMenu;

// The credits line of the about box.
extern const char* const Credits;
