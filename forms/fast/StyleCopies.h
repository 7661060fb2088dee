#pragma once
// What the course style keeps to draw fast: copies of the marks and button panels Fusion
// draws with anti-aliased paths and gradients at every paint, and a group frame drawn in
// bands. Each gives the pixels the style's plain drawing gives.

#include <QPixmap>
#include <QStyle>

#include <cmath>
#include <functional>
#include <unordered_map>

class QPainter;
class QStyleOption;
class QWidget;

// Several values folded into one number (FNV-1a, a value at a time).
struct TMixedKey {
    quint64 value = 14695981039346656037ull;
    void mix(quint64 v) { value = (value ^ v) * 1099511628211ull; }
};

// Copies of marks and panels, shared by controls of the same colours, kept by value for the
// window's current scale only.
class TStyleCopies {
public:
    // The copy of the element as drawn with this option at this device pixel ratio, made by
    // draw() the first time.
    QPixmap mark(QStyle::PrimitiveElement element, const QStyleOption* option, qreal dpr,
        const std::function<QPixmap()>& draw);
    void forget();
    int kept() const { return int(marks_.size()); }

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
    static quint64 colourKey(const QPalette& palette);
    void forgetLeastUsed();

    // Enough for every mark and panel of a page at any size; they go when the scale changes.
    static constexpr qint64 Budget = 2 * 1024 * 1024;
    std::unordered_map<TMarkKey, TKeptMark, TMarkKeyHash> marks_;
    qint64 bytes_ = 0;
    quint64 uses_ = 0;
};

// Fusion's group frame, drawn as corners, sides and inside in bands of fewer device rows than
// Qt shares out over its helper threads; false where the frame picture is not the one this
// knows, and Fusion draws it.
bool DrawBandedGroupFrame(const QStyle* fusion, const QStyleOption* option, QPainter* painter, const QWidget* widget);
