#pragma once

#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>

#include <memory>

class TStyleCopies;

// While one is alive, controls are being painted off screen before they are revealed: the
// course style then also keeps, in its caches, how their marks and button panels will look
// once enabled.
class TPreparedPaint {
public:
    TPreparedPaint() { ++depth_; }
    ~TPreparedPaint() { --depth_; }
    TPreparedPaint(const TPreparedPaint&) = delete;
    TPreparedPaint& operator=(const TPreparedPaint&) = delete;
    static bool active() { return depth_ > 0; }

private:
    static int depth_;
};

// Fusion, with the marks of radio items and check boxes sized to the page's text and the
// narrow gap before their text that the layouts were drawn with, at any scale.
class TCourseStyle : public QProxyStyle {
public:
    TCourseStyle();
    ~TCourseStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

    // The copies the fast path keeps of marks and panels (forms/fast/StyleCopies).
    void forgetMarks();
    int keptMarks() const;

private:
    bool drawCachedMark(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    // The mark drawn alone, or its kept copy.
    QPixmap cachedMark(PrimitiveElement element, const QStyleOption* option, const QWidget* widget, qreal dpr) const;

    std::unique_ptr<TStyleCopies> copies_;
};
