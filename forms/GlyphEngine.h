#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

#include <vector>

// A button glyph at the sizes it is drawn at, in each mode, kept in the icon itself. Qt's own
// pixmap icon keeps them in Qt's pixmap cache, which the course leaves empty (see
// TApplication::Initialize): it would scale the picture again at every paint. The pixmaps are
// the ones Qt's icon gives: the picture smoothly scaled down to fit (never up), and the
// style's look for the other modes.
class TGlyphEngine : public QIconEngine {
public:
    explicit TGlyphEngine(const QPixmap& picture)
        : picture_(picture)
    {
    }

    QIconEngine* clone() const override { return new TGlyphEngine(picture_); }
    bool isNull() override { return picture_.isNull(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return { picture_.size() }; }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    void virtual_hook(int id, void* data) override;

private:
    struct TKept {
        QSize size;
        QIcon::Mode mode;
        QPixmap pixmap;
    };
    // A scale's normal, focused and disabled looks, and the last scale's.
    static constexpr size_t KeptSizes = 6;
    QPixmap picture_;
    std::vector<TKept> kept_;
};
