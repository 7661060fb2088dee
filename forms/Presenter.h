#pragma once
// How a page brings its drawing to the screen. The page keeps the rules of what is drawn and
// when (its repaints, its controls, its pointer); the presenter only shows the drawing, scaled
// to the window, as it stands when the window paints.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <memory>

class TForm;

// Where a painter paints straight onto an image of 32-bit pixels (the window's back buffer),
// under a scale by a whole number of device pixels and a shift by whole device pixels: that
// image and the number of its pixels to a widget pixel. Elsewhere (a pixmap, a turned or
// fractional transform), image is null and Qt draws.
struct TScreenImage {
    QImage* image = nullptr;
    int ratio = 1;
};
TScreenImage screenImageOf(QPainter& painter, const QImage& page);

class TPresenter {
public:
    explicit TPresenter(TForm& page)
        : page_(page)
    {
    }
    virtual ~TPresenter() = default;
    TPresenter(const TPresenter&) = delete;
    TPresenter& operator=(const TPresenter&) = delete;

    // The plain presenter, or the fast one unless the course runs plain (see fast/Tuning.h).
    static std::unique_ptr<TPresenter> make(TForm& page);

    // The page was shown, its drawing not yet on the screen; or it was hidden.
    virtual void pageShown() {}
    virtual void pageHidden() {}
    // The page's drawing changed within an area of the page while the page can be seen.
    virtual void drawingChanged(const QRect& area) = 0;
    // The window is about to paint: what changed is asked of the screen now.
    virtual void bringChanges() {}
    // The page has been painted once since it was shown, and no repaint of it is waiting.
    virtual void settled() {}
    // Paints the page's drawing, scaled to the page's widget, over the exposed region.
    virtual void paint(QPainter& painter, const QRegion& exposed) = 0;

protected:
    TForm& page_;
};

// Shows the page whole: any change of the drawing repaints the page's widget. On the window's
// back buffer each device pixel shows the page pixel under its centre; elsewhere (a grab into
// a pixmap) Qt scales the page, without smoothing.
class TPlainPresenter : public TPresenter {
public:
    using TPresenter::TPresenter;
    void drawingChanged(const QRect& area) override;
    void paint(QPainter& painter, const QRegion& exposed) override;
    // Draws the page pixels under one rectangle of the page's widget with Qt's scaling.
    static void drawScaled(QPainter& painter, const TForm& page, const QRect& area);

private:
    // Writes each device pixel of the rectangle from the page pixel under its centre; false,
    // having drawn nothing, where the painter does not paint on a screen image.
    static bool drawByCentres(QPainter& painter, const QImage& page, const QRect& area, qreal scale);
};
