#pragma once

#include "forms/Presenter.h"

#include <QImage>
#include <QRect>

// Brings to the screen only the pixels a handler really changed. The page keeps a copy of its
// drawing as the screen was last given it (made right after the page's first paint); at each
// paint the rows drawn on since are compared with it, and only the bands of rows that differ,
// each as wide as its changes, are scaled onto the window's back buffer by a blit of its own.
class TFastPresenter : public TPresenter {
public:
    using TPresenter::TPresenter;
    ~TFastPresenter() override;

    void pageShown() override;
    void pageHidden() override;
    void drawingChanged(const QRect& area) override;
    void bringChanges() override;
    void settled() override;
    void paint(QPainter& painter, const QRegion& exposed) override;

private:
    QRect screenRectOf(const QRect& pageRect) const;
    // The copy of the drawing as the screen was given it, made while the page holds none.
    void takeScreenCopy();
    void dropScreenCopy();

    // The drawing as the screen was last asked to show it, while the page can be seen, and the
    // page area drawn on since: only the pixels that really changed there are scaled and
    // brought to the screen (a tick often draws its whole picture again and changes a few).
    QImage onScreen_;
    QRect unshown_;
    bool bringPosted_ = false;
    bool painted_ = false;
};
