#pragma once

#include <QWidget>

#include <vector>

class TForm;

enum class TWindowKind { wkCourse, wkDialog };
inline constexpr TWindowKind wkCourse = TWindowKind::wkCourse;
inline constexpr TWindowKind wkDialog = TWindowKind::wkDialog;

// The window that shows pages: frameless and full screen for the course, a dialog with a close
// box for the help page. The page is scaled uniformly to fill it, centred between bars.
class TPageWindow : public QWidget {
public:
    explicit TPageWindow(TWindowKind kind);
    // Destroys the pages it shows, which leave every list they are on.
    ~TPageWindow() override;

    // The one course window, made when the first page is built; the application owns it and
    // destroys it, pages included, when it ends. A new one is made after that if pages are
    // built again.
    static TPageWindow* course();
    static void destroyCourse();

    void addPage(TForm* page);
    void removePage(TForm* page);
    // The page on top, the one the pupil sees; null when none is shown.
    TForm* topPage() const;
    void pageShown(TForm* page);
    void pageHidden(TForm* page);

    void toggleFullScreen();
    // Gives the window the whole screen's geometry, without showing it: pages built after this
    // lay their controls out, and load their fonts, once, at the size they will be shown at.
    void fitToScreen();
    // Makes the window's back buffer at its size now, and readies its memory while the pages
    // are built (fast/HeadStart); the window is not shown.
    void prepareFirstPaint();
    void showOnWholeScreen();
    // Places the pages for the window's size.
    void layoutPages();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void updateTitle();

    TWindowKind kind_;
    // The scale the pages were last laid out for (none yet: 0).
    qreal laidOutScale_ = 0;
    std::vector<TForm*> pages_;
    // Shown pages, the last one on top.
    std::vector<TForm*> stack_;
};
