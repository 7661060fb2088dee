#pragma once

#include "Control.h"

#include <QGroupBox>
#include <QRadioButton>

#include <vector>

class TRadioGroup : public TWidgetControl<QGroupBox> {
public:
    TRadioGroup(TForm* form, const QRect& bounds, const QString& caption, const QStringList& items, int columns,
        THandler onClick);

    int itemIndex() const { return itemIndex_; }
    // Sets the chosen item without running the handler; -1 shows nothing chosen.
    void setItemIndex(int i);
    int count() const { return int(buttons_.size()); }
    QString item(int i) const;
    QRadioButton* button(int i) const { return buttons_.at(size_t(i)); }
    // Chooses an item as the pupil would: the handler runs when the choice changes.
    void choose(int i);
    // A background colour fills the group's box, its items included.
    void setColor(TColor c);
    void applyScale(qreal scale) override;

    THandler onClick;

    // An item's place in the group, and the box its text has there, at a scale.
    QRect itemRect(int i, qreal scale) const;
    QRectF itemTextArea(int i, const QFont& font, qreal scale) const;
    const TTextFit& itemFit(int i) const { return itemFits_.at(size_t(i)); }

protected:
    QWidget* focusTarget() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void applyFont(qreal scale) override;
    void refit() override;
    void paintEvent(QPaintEvent* e) override;

private:
    void layoutItems(qreal scale);
    int indexOf(const QObject* item) const;
    // The one item Tab stops at.
    void setTabStop(int i);

    std::vector<QRadioButton*> buttons_;
    // Each item's text is fitted on its own.
    std::vector<TTextFit> itemFits_;
    int columns_;
    int itemIndex_ = -1;
};
