#pragma once
// What the suites that walk the whole course share: starting it as the program does, and
// finding the navigation buttons and the counter of a page.

#include "forms/Application.h"

#include <memory>

// Builds the 41 pages and shows the menu, offscreen, without entering the event loop.
std::unique_ptr<TApplication> StartCourse();

// The page's button with this caption on the navigation row, or null.
TButton* NavButtonOf(TForm* page, const char* caption);

// The caption of the page counter at the lower right, or an empty text.
QString CounterOf(TForm* page);
