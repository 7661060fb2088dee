#pragma once

#include <QRadioButton>

// A radio item answers a press anywhere on its row, not only on its mark and its text.
class TRadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};
