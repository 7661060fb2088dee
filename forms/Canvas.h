#pragma once
// The page canvas: one persistent 800x553 buffer per page, drawn on in page pixels with the
// pen and brush left by the previous drawing. The primitives follow the exact pixel rules the
// pages were designed with, because flood fills stay inside outlines only when every outline
// pixel is known: no antialiasing, end pixel of LineTo excluded, right and bottom edges of
// Rectangle and Ellipse at x2 - 1 and y2 - 1, Arc on the very pixels of the matching Ellipse.

#include "Colors.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

enum class TPenStyle { psSolid, psDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };
enum class TFillStyle { fsSurface };

// The toolkit's short names for the styles, as the pages write them.
inline constexpr TPenStyle psSolid = TPenStyle::psSolid;
inline constexpr TPenStyle psDot = TPenStyle::psDot;
inline constexpr TPenStyle psClear = TPenStyle::psClear;
inline constexpr TBrushStyle bsSolid = TBrushStyle::bsSolid;
inline constexpr TBrushStyle bsClear = TBrushStyle::bsClear;
inline constexpr TFillStyle fsSurface = TFillStyle::fsSurface;

class TPen {
public:
    TColor color() const { return color_; }
    TPenStyle style() const { return style_; }
    void setColor(TColor c) { color_ = c; }
    void setStyle(TPenStyle s) { style_ = s; }

private:
    TColor color_ = clBlack;
    TPenStyle style_ = psSolid;
};

class TBrush {
public:
    TColor color() const { return color_; }
    TBrushStyle style() const { return style_; }
    // Giving a clear brush a colour makes it solid again: pages rely on it.
    void setColor(TColor c)
    {
        color_ = c;
        style_ = bsSolid;
    }
    void setStyle(TBrushStyle s) { style_ = s; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TCanvas {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 553;

    // A canvas of a page starts without its buffer (the page allocates it when it is shown);
    // a free-standing one has it from the start.
    explicit TCanvas(bool allocated = true);

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FloodFill(int x, int y, TColor colour, TFillStyle style = fsSurface);
    void SetPixel(int x, int y, TColor colour);
    // Reading outside the page gives clNone.
    TColor Pixel(int x, int y) const;
    QPoint PenPos() const { return pos_; }

    // Fills a rectangle with a colour, ignoring pen and brush: the form's erase step.
    void fillRect(const QRect& r, TColor colour);
    // Draws an image (a rendered picture) over the buffer with alpha, within the clip.
    void drawImage(const QRect& target, const QImage& picture);

    // The buffer exists only while its page can be seen. Without it every primitive draws
    // nothing (the pen position still moves), Pixel reads clNone as outside the page, and the
    // clip is empty. Showing the page allocates it again and the page repaints it whole.
    // A page's buffer is taken from and given back to those kept for pages (fast/PagePixels);
    // a free-standing canvas has its own.
    void allocate(TColor fill);
    void release();
    bool live() const { return !image_.isNull(); }

    // Drawing is clipped to this rectangle (the page by default, an area during a repaint).
    void setClip(const QRect& r);
    void resetClip();
    QRect clip() const { return clip_; }

    const QImage& image() const { return image_; }

    // Called with the bounding box of every change, so that the owner can show it.
    std::function<void(const QRect&)> onChanged;

private:
    // Fills the buffer with a colour and makes the whole page the clip.
    void fillWhole(TColor fill);
    void plot(int x, int y, std::uint32_t pixel);
    void changed(const QRect& r);

    QImage image_;
    QRect clip_;
    QPoint pos_;
};
