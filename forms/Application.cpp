#include "Application.h"
#include "AccessibleText.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QLocale>
#include <QStyleFactory>
#include <QPixmapCache>
#include <QTimer>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TApplication* Application = nullptr;

int TPreparedPaint::depth_ = 0;

namespace {

// Several values folded into one number (FNV-1a, a value at a time).
struct TMixedKey {
    quint64 value = 14695981039346656037ull;
    void mix(quint64 v) { value = (value ^ v) * 1099511628211ull; }
};

// Fusion, with the marks of radio items and check boxes sized to the page's text and the
// narrow gap before their text that the layouts were drawn with, at any scale.
class TCourseStyle : public QProxyStyle {
public:
    TCourseStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        qreal px = widget ? widget->font().pixelSize() : -1;
        if (px > 0) {
            switch (metric) {
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
                return std::max(2, int(px / 4));
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
                return std::max(9, int(px * 13 / 16));
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameGroupBox:
            if (drawGroupFrame(option, painter, widget))
                return;
            break;
        case PE_IndicatorRadioButton:
        case PE_IndicatorCheckBox:
        case PE_PanelButtonCommand:
            if (drawCachedMark(element, option, painter, widget))
                return;
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // Fusion's group frame is a small picture stretched over the whole group, its inside too:
    // a large scaled blit, shared out over helper threads, the first time a group is shown.
    // The inside is one even tint, and so are the sides along their length: the same pixels
    // come from the corners drawn as they are, the sides stretched and the inside filled.
    bool drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        static const QPixmap picture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        constexpr int m = 6;
        const int pw = picture.width();
        const int ph = picture.height();
        if (picture.isNull() || picture.devicePixelRatio() != 1.0 || pw <= 2 * m || ph <= 2 * m)
            return false;
        // Where Fusion puts the frame: below the title, or just below the top edge when there
        // is no title to leave room for.
        int top = 3;
        auto* group = qobject_cast<const QGroupBox*>(widget);
        if (!group || group->isCheckable() || !group->title().isEmpty())
            top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(0, top, 0, 0);
        if (frame.width() <= 2 * m || frame.height() <= 2 * m)
            return false;
        const QColor inside = picture.toImage().pixelColor(pw / 2, ph / 2);
        const int x0 = frame.left(), x1 = frame.left() + m, x2 = frame.right() + 1 - m;
        const int y0 = frame.top(), y1 = frame.top() + m, y2 = frame.bottom() + 1 - m;
        const int iw = x2 - x1;
        painter->drawPixmap(QPoint(x0, y0), picture, QRect(0, 0, m, m));
        painter->drawPixmap(QPoint(x2, y0), picture, QRect(pw - m, 0, m, m));
        painter->drawPixmap(QPoint(x0, y2), picture, QRect(0, ph - m, m, m));
        painter->drawPixmap(QPoint(x2, y2), picture, QRect(pw - m, ph - m, m, m));
        painter->drawPixmap(QRect(x1, y0, iw, m), picture, QRect(m, 0, pw - 2 * m, m));
        painter->drawPixmap(QRect(x1, y2, iw, m), picture, QRect(m, ph - m, pw - 2 * m, m));
        // Qt shares any drawing of 96 rows or more out over helper threads, starting them when
        // none is waiting: a tick that reveals a group paid more for that than for the frame.
        // The sides and the inside go down in bands of fewer device rows; the sides being even
        // along their length, each band stretched over its own rows gives the same pixels.
        const int band = std::max(1, int(64 / std::max(1.0, std::ceil(painter->deviceTransform().m22()))));
        for (int y = y1; y < y2; y += band) {
            const int h = std::min(band, y2 - y);
            painter->drawPixmap(QRect(x0, y, m, h), picture, QRect(0, m, m, ph - 2 * m));
            painter->drawPixmap(QRect(x2, y, m, h), picture, QRect(pw - m, m, m, ph - 2 * m));
            painter->fillRect(QRect(x1, y, iw, h), inside);
        }
        return true;
    }

    // Fusion draws each radio and check mark, and each button's panel, with anti-aliased paths
    // and gradients every time it is painted: a group of seven items pays that seven times when
    // it appears, and a large button's rounded panel costs more than its text. Each is drawn
    // once for each size, state and palette, and copied after that.
    bool drawCachedMark(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const
    {
        const QRect r = option->rect;
        const QTransform& t = painter->deviceTransform();
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Only where the copy lands on whole device pixels, unturned, and is small enough to
        // keep. Fusion sizes a mark by its width: in a rectangle that is not square it
        // overflows, and is drawn as it is.
        const bool panel = element == PE_PanelButtonCommand;
        if (r.isEmpty() || r.width() * r.height() * dpr * dpr > 160000 || (!panel && r.width() != r.height())
            || t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr)
            return false;
        const QPointF at = t.map(QPointF(r.topLeft()));
        if (at.x() != std::floor(at.x()) || at.y() != std::floor(at.y()))
            return false;
        QPixmap mark = cachedMark(element, option, widget, dpr);
        // A control painted off screen before it is revealed is usually still disabled: its
        // enabled look, the one the pupil will see, is drawn into the cache as well.
        if (TPreparedPaint::active() && !(option->state & State_Enabled)) {
            // A copy of the option's own type (style options have no virtual destructor).
            const auto keepEnabled = [&](auto enabled) {
                enabled.state |= State_Enabled;
                enabled.palette.setCurrentColorGroup(enabled.state & State_Active ? QPalette::Active : QPalette::Inactive);
                cachedMark(element, &enabled, widget, dpr);
            };
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                keepEnabled(QStyleOptionButton(*button));
            else
                keepEnabled(QStyleOption(*option));
        }
        painter->drawPixmap(r.topLeft(), mark);
        return true;
    }

    // The palette's colours, as one number. Every control holds a palette of its own, so the
    // palette's cache key would give each control its own copies, and new ones each time the
    // page is scaled (its colours are set again then), although most are alike.
    static quint64 colourKey(const QPalette& palette)
    {
        TMixedKey h;
        h.mix(quint64(palette.currentColorGroup()));
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const QBrush& b = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
                // A pattern or a gradient is not told by its colour alone.
                if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush)
                    return palette.cacheKey();
                h.mix(b.style() == Qt::NoBrush ? 0 : b.color().rgba64());
            }
        }
        return h.value;
    }

    QPixmap cachedMark(PrimitiveElement element, const QStyleOption* option, const QWidget* widget, qreal dpr) const
    {
        const QRect r = option->rect;
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Fusion marks the focus only once the keyboard has moved it: a focus given by the
        // page draws as no focus, and shares its copy.
        uint state = uint(option->state);
        if ((state & (State_HasFocus | State_KeyboardFocusChange)) != (State_HasFocus | State_KeyboardFocusChange))
            state &= ~uint(State_HasFocus | State_KeyboardFocusChange);
        const quint64 colours = colourKey(option->palette);
        const TMarkKey key { int(element), button ? int(button->features) : -1, r.width(), r.height(), state, colours, dpr };
        if (auto found = marks_.find(key); found != marks_.end()) {
            found->second.used = ++uses_;
            return found->second.pixmap;
        }
        QPixmap mark(r.size() * dpr);
        mark.setDevicePixelRatio(dpr);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.translate(-r.topLeft());
        QProxyStyle::drawPrimitive(element, option, &p, widget);
        p.end();
        const qint64 bytes = qint64(mark.width()) * mark.height() * 4;
        if (marksBytes_ + bytes > MarksBudget)
            forgetLeastUsedMarks();
        marksBytes_ += bytes;
        marks_.emplace(key, TKeptMark { mark, bytes, ++uses_ });
        return mark;
    }

    // When the copies outgrow their budget, the half least used lately go.
    void forgetLeastUsedMarks() const
    {
        std::vector<quint64> uses;
        uses.reserve(marks_.size());
        for (const auto& [key, kept] : marks_)
            uses.push_back(kept.used);
        std::nth_element(uses.begin(), uses.begin() + std::ptrdiff_t(uses.size() / 2), uses.end());
        const quint64 median = uses.empty() ? 0 : uses[uses.size() / 2];
        for (auto it = marks_.begin(); it != marks_.end();) {
            if (it->second.used <= median) {
                marksBytes_ -= it->second.bytes;
                it = marks_.erase(it);
            } else {
                ++it;
            }
        }
    }

public:
    void forgetMarks()
    {
        marks_.clear();
        marksBytes_ = 0;
    }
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

} // namespace

void TApplication::forgetStyleCopies()
{
    if (auto* style = dynamic_cast<TCourseStyle*>(QApplication::style()))
        style->forgetMarks();
}

int TApplication::keptStyleCopies()
{
    auto* style = dynamic_cast<TCourseStyle*>(QApplication::style());
    return style ? style->keptMarks() : 0;
}

TApplication::TApplication(int& argc, char** argv)
{
#ifdef __GLIBC__
    // Page canvases, pictures and back buffers are large blocks that come and go as pages are
    // shown and hidden and the window changes size: they are kept out of the heap, so that the
    // memory goes back to the system when they do. (glibc would otherwise raise this threshold
    // after the first such block is freed, and keep the next ones in a heap that does not
    // shrink.)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    // The course's only threads are the helpers Qt spreads large drawing over, which allocate
    // next to nothing. glibc would give each its own heap (up to eight per core), and each stays
    // resident after the helper ends; they share the window's heap and one other instead.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (!qApp)
        app_ = std::make_unique<QApplication>(argc, argv);
    Application = this;
}

namespace {
int noArgc = 0;
}

TApplication::TApplication()
    : TApplication(noArgc, nullptr)
{
}

TApplication::~TApplication()
{
    // The course window takes its pages with it; each leaves the lists and clears its global.
    TPageWindow::destroyCourse();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setApplicationName(QStringLiteral("velundra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velundra"));
    QApplication::setDesktopFileName(QStringLiteral("org.velundra.Velundra"));
    installAccessibleText();
    // One look on every desktop, so that the pages come out as they were laid out.
    QApplication::setStyle(new TCourseStyle);
    // Qt's pixmap cache keeps nothing. Qt 6.4 forgets a name in it only when the name is looked
    // up again, not when its picture falls out or the cache is cleared: each size the window
    // ever took left the names of Fusion's button panels behind for good. What it held is kept
    // elsewhere: the panels by the course style, and the button glyphs' sizes by the glyphs.
    QPixmapCache::setCacheLimit(0);
    // Qt's own texts (the buttons of its dialogs) in French, like the course.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* qtFrench = new QTranslator(qApp);
    if (qtFrench->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtFrench);
}

void TApplication::adopt(TForm* form, std::function<void()> clearGlobal)
{
    forms_.push_back(form);
    clearGlobals_.push_back(std::move(clearGlobal));
    form->created();
}

void TApplication::forget(TForm* form)
{
    for (size_t i = 0; i < forms_.size(); ++i) {
        if (forms_[i] == form) {
            forms_.erase(forms_.begin() + std::ptrdiff_t(i));
            auto clear = std::move(clearGlobals_[i]);
            clearGlobals_.erase(clearGlobals_.begin() + std::ptrdiff_t(i));
            if (clear)
                clear();
            return;
        }
    }
}

void TApplication::showMainForm()
{
    TPageWindow* window = TPageWindow::course();
    window->showOnWholeScreen();
    if (TForm* main = MainForm())
        main->Show();
}

void TApplication::createPending()
{
    std::vector<std::function<void()>> pending;
    pending.swap(pending_);
    for (const auto& create : pending)
        create();
}

namespace {

// Watches the start-up: once the main page has been painted for the first time, the pages
// still waiting are built (or the program ends there, for the benchmark that times whole
// start-ups with VELUNDRA_QUIT_AFTER_FIRST_FRAME=1); a key or a click before then builds them
// first, so that no handler ever meets a page that is not there.
class TStartUp : public QObject {
public:
    // The application owns it: a program that ends after its first frame frees it too.
    explicit TStartUp(TApplication* app)
        : QObject(qApp)
        , app_(app)
        , quit_(qEnvironmentVariableIntValue("VELUNDRA_QUIT_AFTER_FIRST_FRAME") == 1)
    {
        app_->MainForm()->installEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Paint:
            if (watched == app_->MainForm() && !painted_) {
                painted_ = true;
                // Ending: the loop stops once this frame has been painted and brought to the
                // screen, before the work the page leaves for after it.
                if (quit_)
                    QCoreApplication::exit(0);
                else
                    QTimer::singleShot(0, this, [this] { done(); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            done();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void done()
    {
        if (finished_)
            return;
        finished_ = true;
        qApp->removeEventFilter(this);
        app_->createPending();
        deleteLater();
    }

    TApplication* app_;
    bool quit_;
    bool painted_ = false;
    bool finished_ = false;
};

} // namespace

int TApplication::Run()
{
    if (MainForm() && (!pending_.empty() || qEnvironmentVariableIntValue("VELUNDRA_QUIT_AFTER_FIRST_FRAME") == 1))
        new TStartUp(this);
    showMainForm();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}
