#pragma once

#include "Control.h"

#include <QImage>

#include <future>
#include <vector>

// A picture stretched to its box, drawn with the page's drawing so that later drawing can
// cover it. Transparent where the picture is. On screen, while nothing has been drawn over
// it since it was painted, it is shown at the screen's resolution rather than as scaled page
// pixels, so that it stays sharp on a large screen.
class TImage : public TWidgetControl<QWidget> {
public:
    TImage(TForm* form, const QRect& bounds, const QString& svgResource);
    bool paintsOnCanvas() const override { return true; }
    void paintOnCanvas() override;
    bool watchesCanvas() const override { return true; }
    void canvasChanged(const QRect& area) override;
    bool paintsOnScreen() const override { return true; }
    void paintOnScreen(QPainter& painter, qreal scale) override;
    void releaseCaches() override;
    void prepareReveal(qreal scale) override;
    QString picture() const { return resource_; }
    // True while the picture is shown at the screen's resolution.
    bool showsSharp() const { return sharp_ && !isHidden(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    static QImage render(const QString& resource, QSize size);
    // The picture at a size: taken from a helper thread's drawing if one was made for that
    // size, otherwise drawn now.
    QImage drawn(QSize size);
    // The picture drawn at the page's size, and at its size on screen, each made again only
    // when its size changes.
    void keepPageSizePicture();
    void keepScreenPicture(QSize size);

    struct TDrawingAhead {
        QSize size;
        std::future<QImage> image;
    };

    QString resource_;
    // The main page's pictures, drawn on helper threads while the page builds the rest of
    // itself and is shown, until taken.
    std::vector<TDrawingAhead> drawingAhead_;
    QImage rendered_;
    // The page's drawing under the picture, as it was when the picture was painted over it.
    QImage under_;
    QImage onScreen_;
    bool sharp_ = false;
    bool compositing_ = false;
};
