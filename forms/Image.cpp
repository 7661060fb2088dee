#include "Image.h"
#include "Application.h"
#include "Form.h"
#include "fast/Tuning.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(TForm* form, const QRect& bounds, const QString& svgResource)
    : TWidgetControl(form, form, bounds)
    , resource_(svgResource)
{
    setAttribute(Qt::WA_NoSystemBackground);
    attach();
    // The first page is built and shown before anything reaches the screen, and most of that
    // time goes to its fonts: its pictures, a large part of the rest, are drawn meanwhile, at
    // the page's size and at the screen's, on helper threads.
    if (Tuning::enabled() && Application && Application->buildingFirstPage()) {
        const auto drawAhead = [this](QSize size) {
            if (!size.isEmpty())
                drawingAhead_.push_back({ size, std::async(std::launch::async, [resource = resource_, size] { return render(resource, size); }) });
        };
        const QSize onPage = bounds_.size();
        const QSize onScreen = scaledRect(bounds_, form->scale()).size();
        drawAhead(onPage);
        if (onScreen != onPage)
            drawAhead(onScreen);
    }
}

QImage TImage::render(const QString& resource, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    // A picture that does not load shows nothing; only a wrong name in the code leads here.
    Q_ASSERT_X(renderer.isValid(), "TImage", qPrintable(resource));
    if (renderer.isValid()) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
    }
    return picture;
}

QImage TImage::drawn(QSize size)
{
    for (auto ahead = drawingAhead_.begin(); ahead != drawingAhead_.end(); ++ahead) {
        if (ahead->size == size) {
            QImage picture = ahead->image.get();
            drawingAhead_.erase(ahead);
            return picture;
        }
    }
    return render(resource_, size);
}

void TImage::keepPageSizePicture()
{
    if (rendered_.size() != bounds_.size())
        rendered_ = drawn(bounds_.size());
}

void TImage::keepScreenPicture(QSize size)
{
    // At the page's own size the screen shows the picture as the page drew it.
    if (onScreen_.size() != size)
        onScreen_ = size == rendered_.size() ? rendered_ : drawn(size);
}

void TImage::paintOnCanvas()
{
    keepPageSizePicture();
    const TCanvas& canvas = form_->Canvas;
    QRect area = canvas.clip() & bounds_;
    if (area.isEmpty())
        return;
    if (area == (bounds_ & QRect(0, 0, TCanvas::Width, TCanvas::Height))) {
        under_ = canvas.image().copy(bounds_);
        sharp_ = true;
    } else if (sharp_) {
        // Only part of the box is painted again: the rest of the drawing under it is unchanged.
        QPainter p(&under_);
        p.drawImage(area.topLeft() - bounds_.topLeft(), canvas.image(), area);
    }
    compositing_ = true;
    form_->Canvas.drawImage(bounds_, rendered_);
    compositing_ = false;
}

void TImage::canvasChanged(const QRect& area)
{
    if (!compositing_ && area.intersects(bounds_) && sharp_) {
        // The screen shows the drawing there from now on, even where it is drawn unchanged.
        sharp_ = false;
        form_->update(geometry());
    }
}

void TImage::paintOnScreen(QPainter& painter, qreal scale)
{
    if (!showsSharp())
        return;
    QRect target = scaledRect(bounds_, scale);
    keepScreenPicture(target.size());
    painter.drawImage(target, under_);
    painter.drawImage(target.topLeft(), onScreen_);
}

void TImage::prepareReveal(qreal scale)
{
    // The picture at the page's size and at the screen's: drawing a picture is most of what
    // its reveal costs.
    keepPageSizePicture();
    keepScreenPicture(scaledRect(bounds_, scale).size());
}

void TImage::releaseCaches()
{
    // A drawing still under way is waited for and dropped with the rest.
    drawingAhead_.clear();
    rendered_ = QImage();
    under_ = QImage();
    onScreen_ = QImage();
    sharp_ = false;
}

void TImage::mousePressEvent(QMouseEvent* e) { e->accept(); }
