/*
 * Holds the caller until the message is dismissed.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const QString& text)
{
    // The parent is null when no window is active.
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}
