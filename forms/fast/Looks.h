#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;
class TControl;

// The looks of a page's hidden controls, painted off screen while the pupil reads the page, so
// that a tick that reveals a question copies its controls to the screen instead of laying out,
// shaping and drawing their texts within the tick.
//
// A look is kept with everything its widget's painting depends on, and is used once, for the
// widget's first paint after it was kept, only where all of that is still the same and the
// pointer is not over it (nor the focus in it, for a text box); otherwise the widget paints
// itself, as it would without it. Either way the look is then dropped.
class TPreparedLooks : public QObject {
public:
    explicit TPreparedLooks(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Paints each hidden control of a page once, as it will look once revealed (enabled), and
    // keeps its look for its first paint after the reveal.
    void prepareHidden(const std::vector<TControl*>& controls, qreal scale);
    // Paints the widget alone (without its children) as it now stands, and keeps the result.
    void keep(QWidget* widget);
    void clear();
    bool empty() const { return looks_.empty(); }
    // Whether a look is kept for the widget (tests).
    bool holds(const QWidget* widget) const;

    // What a widget's look depends on.
    struct TState {
        const void* kind = nullptr;
        QSize size;
        qreal ratio = 1;
        bool enabled = false;
        bool focusShown = false;
        bool active = false;
        qint64 palette = 0;
        QFont font;
        const void* style = nullptr;
        int direction = 0;
        QString text;
        int flags = 0;
        qint64 icon = 0;
        qint64 background = 0;
        int revision = 0;
        int verticalScroll = 0;
        int horizontalScroll = 0;
        int cursor = 0;
        bool operator==(const TState&) const = default;
    };
    static TState stateOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TLook {
        QPointer<QWidget> widget;
        TState state;
        // The parts of the look that show anything, and where they lie in the widget.
        struct TPiece {
            QPoint at;
            QImage image;
        };
        std::vector<TPiece> pieces;
        // Where the look is of one colour only, it is filled with that colour, over this area,
        // before the pieces are drawn.
        QColor ground;
        QRect groundArea;
    };
    std::vector<TLook> looks_;
    void drop(size_t i);
};
