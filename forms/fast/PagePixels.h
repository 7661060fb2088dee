#pragma once

#include <QImage>

// A page's pixels, made when the page is shown. Fresh memory comes from the system one page
// of 4 KB at a time, at its first write: a page's pixels cost hundreds of such faults, at
// start-up and at each page turned. On Linux they are asked for as one 2 MB huge page, which the system
// gives at the first write at once; where it gives none, small pages serve as before. (The
// benchmark's start-up and page figures show what this is worth on a machine.)
QImage newPagePixels(int width, int height);
