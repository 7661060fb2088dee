// Writes a PNG of every page in its starting state, and one sheet with all of them, so that
// the whole course can be looked at in one go.
// Usage: gallery [output folder] [scale]   (default: gallery, 1)
// VELUNDRA_GALLERY_REVEAL=1 shows every control of each page at once; VELUNDRA_GALLERY_FITS=1
// lists the texts that were condensed or made smaller to fit their boxes.
// gallery --compare DIR1 DIR2 compares two galleries picture by picture, pixel for pixel, and
// fails on any picture that differs or is missing from either.

#include "forms/Application.h"
#include "forms/RunTime.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/TextCheck.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The pictures of two galleries, compared by name and pixels (the same pixels in another
// format, or another PNG encoding, count as the same).
int compareGalleries(const QString& first, const QString& second)
{
    const QStringList filter { QStringLiteral("*.png") };
    QStringList names = QDir(first).entryList(filter, QDir::Files, QDir::Name);
    for (const QString& name : QDir(second).entryList(filter, QDir::Files, QDir::Name)) {
        if (!names.contains(name))
            names.append(name);
    }
    int differing = 0;
    for (const QString& name : names) {
        const QImage a(first + QLatin1Char('/') + name);
        const QImage b(second + QLatin1Char('/') + name);
        if (a.isNull() || b.isNull()) {
            std::printf("missing: %s\n", qPrintable(name));
            ++differing;
        } else if (a.convertToFormat(QImage::Format_RGB32) != b.convertToFormat(QImage::Format_RGB32)) {
            std::printf("differs: %s\n", qPrintable(name));
            ++differing;
        }
    }
    std::printf("%lld pictures compared, %d differ\n", static_cast<long long>(names.size()), differing);
    return names.isEmpty() || differing > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return compareGalleries(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    Application->Initialize();
    // The skies and variants the pages draw come from one fixed sequence, so that two
    // galleries can be compared pixel for pixel.
    RandomizeFrom(1);
    TCourse course;

    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (scale <= 0)
        scale = 1.0;
    QDir().mkpath(folder);

    TPageWindow* window = TPageWindow::course();
    app.showMainForm();
    window->showNormal();
    window->resize(int(TForm::PageWidth * scale), int(TForm::PageHeight * scale));
    QCoreApplication::processEvents();

    const auto& forms = Application->forms();
    const int columns = 6;
    const QSize cell(TForm::PageWidth / 2, TForm::PageHeight / 2);
    int rows = int((forms.size() + columns - 1) / columns);
    QImage sheet(cell.width() * columns, (cell.height() + 20) * rows, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter sp(&sheet);

    const bool revealAll = qEnvironmentVariableIsSet("VELUNDRA_GALLERY_REVEAL");
    TForm* shown = FormMenu;
    for (size_t i = 0; i < forms.size(); ++i) {
        TForm* page = forms[i];
        QImage shot;
        if (page == FormAide) {
            page->Show();
            page->pageWindow()->resize(window->size());
            page->pageWindow()->layoutPages();
            page->flushRepaint();
            QCoreApplication::processEvents();
            shot = page->pageWindow()->grab().toImage();
            page->Hide();
        } else {
            if (page != shown) {
                course.goTo(shown, page);
                shown = page;
            }
            // Every control at once, as if each step had revealed its own: all the page's
            // texts in one picture.
            if (revealAll) {
                for (TControl* c : page->controls())
                    c->SetVisible(true);
            }
            page->flushRepaint();
            QCoreApplication::processEvents();
            shot = window->grab().toImage();
        }
        // Texts that do not stand whole in their boxes, and those that were condensed to.
        for (const QString& misfit : TextsThatDoNotFit(page))
            std::printf("does not fit: %s\n", qPrintable(misfit));
        if (qEnvironmentVariableIsSet("VELUNDRA_GALLERY_FITS")) {
            for (const QString& adapted : AdaptedTexts(page))
                std::printf("fitted: %s\n", qPrintable(adapted));
        }
        QString name = QStringLiteral("%1/%2-%3.png").arg(folder).arg(i + 1, 2, 10, QLatin1Char('0')).arg(page->Caption().trimmed());
        shot.save(name);
        QRect target(int(i % columns) * cell.width(), int(i / columns) * (cell.height() + 20), cell.width(), cell.height());
        sp.drawImage(target, shot.scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        sp.setPen(Qt::white);
        sp.drawText(target.adjusted(0, cell.height(), 0, 20), Qt::AlignCenter, page->Caption());
    }
    sp.end();
    sheet.save(folder + QStringLiteral("/gallery.png"));
    std::printf("%zu pages written to %s\n", forms.size(), qPrintable(folder));
    return 0;
}
