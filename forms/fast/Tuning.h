#pragma once
// The one switch between the course's fast paths and its plain ones. The fast paths (the
// screen copy and the scaling blit, the looks of hidden controls painted ahead, the style's
// copies, pictures drawn on helper threads, memory handed back) change how fast a page comes
// to the screen and how much memory it holds, never its pixels or its behaviour; the plain
// paths are the rules alone, and VELUNDRA_PLAIN=1 runs the course on them, so that the two can
// be compared picture for picture.

namespace Tuning {

// False when the course was started with VELUNDRA_PLAIN=1. Read once, the first time it is
// asked, which is while the application starts.
bool enabled();

} // namespace Tuning
