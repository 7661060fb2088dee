#pragma once
// The modal information box with a single OK button.

#include <QString>

void ShowMessage(const QString& text);
