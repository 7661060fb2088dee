#pragma once

#include "Control.h"

#include <QLineEdit>

class TEdit : public TWidgetControl<QLineEdit> {
public:
    // The longest answer a box takes; what is typed or pasted beyond it is dropped.
    static constexpr int MaxAnswerLength = 200;

    TEdit(TForm* form, const QRect& bounds, TKeyHandler onKeyDown);
    QString text() const { return QLineEdit::text(); }
    // A text written by the page shows from its start, even when it is longer than the box.
    void setText(const QString& t)
    {
        QLineEdit::setText(t);
        setCursorPosition(0);
    }
    // Sends a key as the pupil would type it (tests and tools).
    void typeKey(int key);

    TKeyHandler onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
