#pragma once

#include <QImage>

// A page's pixels exist only while the page is shown. Fresh memory comes from the system a page
// of 4 KB at a time, at its first write: a page's pixels would cost 432 such faults each time a
// page is shown. They are kept from page to page instead: the pixels a hidden page gives back
// are taken by the next page shown, and the first page shown takes those a helper made ahead at
// start-up (fast/HeadStart).

// The pixels for a page being shown: those the last hidden page gave back, else those made
// ahead at start-up, else new ones. The page fills them whole.
QImage takePagePixels(int width, int height);

// A hidden page's pixels, kept for the next page shown when no shown page holds any (as when
// one page follows another); freed otherwise (the help closing over a page).
void givePagePixelsBack(QImage&& pixels);
