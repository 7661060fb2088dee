#pragma once
// The controls the pages are laid out with. Each is a Qt widget with the few behaviours the
// course relies on added; geometry and fonts are given in page pixels and scaled with the page.
// Each kind has its own header; the pages include them all through this one.

#include "Button.h"
#include "CheckBox.h"
#include "Control.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "Memo.h"
#include "PaintBox.h"
#include "RadioGroup.h"
#include "Timer.h"
