#include "Edit.h"
#include "Form.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

int keyCodeOf(const QKeyEvent* e)
{
    int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return KeyReturn;
    if (k == Qt::Key_Escape)
        return KeyEscape;
    if (k == Qt::Key_Backspace)
        return 8;
    if (k == Qt::Key_Tab)
        return 9;
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space)
        return k;
    // Other keys get codes that no handler tests for.
    return 0x10000 | (k & 0xFFFF);
}

} // namespace

TEdit::TEdit(TForm* form, const QRect& bounds, TKeyHandler handler)
    : TWidgetControl(form, form, bounds)
    , onKeyDown(std::move(handler))
{
    // A disabled answer box still shows the pupil's answer clearly.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
    setPalette(pal);
    // Pages name their answer boxes after their question; this is what is read until then.
    setAccessibleName(QStringLiteral("Zone de réponse"));
    // An answer is a few words. Without a bound, a long paste stays in the box, and in its undo
    // history one step per character, for as long as the course runs.
    setMaxLength(MaxAnswerLength);
    attach();
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    int key = keyCodeOf(e);
    // A held Enter is one answer: its repeats would answer the next box, which the handler has
    // just given the focus, empty.
    if (key == KeyReturn && e->isAutoRepeat()) {
        e->accept();
        return;
    }
    if (onKeyDown)
        onKeyDown(key);
    if (key == KeyReturn) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::typeKey(int key)
{
    if (!QLineEdit::isEnabled())
        return;
    Qt::Key qtKey = key == KeyReturn ? Qt::Key_Return : Qt::Key(key);
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, key == KeyReturn ? QStringLiteral("\r") : QString(QChar(key)));
    QApplication::sendEvent(this, &press);
}
