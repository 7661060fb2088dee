#pragma once

#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>

#include <cmath>
#include <unordered_map>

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

// Several values folded into one number (FNV-1a, a value at a time).
struct TMixedKey {
    quint64 value = 14695981039346656037ull;
    void mix(quint64 v) { value = (value ^ v) * 1099511628211ull; }
};

// Fusion, with the marks of radio items and check boxes sized to the page's text and the

// Fusion, with the marks of radio items and check boxes sized to the page's text and the
// narrow gap before their text that the layouts were drawn with, at any scale.
class TCourseStyle : public QProxyStyle {
public:
    TCourseStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

private:
    bool drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    bool drawCachedMark(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    static quint64 colourKey(const QPalette& palette);

    QPixmap cachedMark(PrimitiveElement element, const QStyleOption* option, const QWidget* widget, qreal dpr) const;

    void forgetLeastUsedMarks() const;

public:
    void forgetMarks();
    int keptMarks() const { return int(marks_.size()); }

private:
    struct TMarkKey {
        int element;
        int features;
        int width;
        int height;
        uint state;
        quint64 colours;
        qreal dpr;
        bool operator==(const TMarkKey&) const = default;
    };
    struct TMarkKeyHash {
        size_t operator()(const TMarkKey& k) const
        {
            TMixedKey h;
            h.mix(k.colours);
            h.mix(quint64(k.element));
            h.mix(quint64(uint(k.features)));
            h.mix(quint64(uint(k.width)) << 32 | uint(k.height));
            h.mix(k.state);
            h.mix(quint64(std::llround(k.dpr * 1024)));
            return size_t(h.value);
        }
    };
    struct TKeptMark {
        QPixmap pixmap;
        qint64 bytes;
        quint64 used;
    };
    // Enough for every mark and panel of a page at any size; they go when the scale changes.
    static constexpr qint64 MarksBudget = 2 * 1024 * 1024;
    mutable std::unordered_map<TMarkKey, TKeptMark, TMarkKeyHash> marks_;
    mutable qint64 marksBytes_ = 0;
    mutable quint64 uses_ = 0;
};
