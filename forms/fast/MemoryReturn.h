#pragma once


// What a hidden page or an old scale held goes back to the system, not only to the heap, once
// the event being handled is done: some of it (the style's copies, a memo's layout, the
// previous size's pictures) is freed only after the page is hidden or the pages are scaled,
// and the heap keeps freed pages resident until it is trimmed. Hides and scale changes that
// come together are trimmed once.
//
// After a scale change, Qt's fonts go too. Qt keeps every font it has made, with the glyphs
// drawn in it, until they add up to 4 MB, and each scale makes a font of its own size for each
// text; the old sizes are not drawn again. QFont::cleanup (public, though Qt documents it only
// for its own shutdown) replaces Qt's font cache with an empty one: what is no longer used is
// freed, and each font in use finds its engine again, as it does after moving to another
// thread. Font engines are counted references, so nothing drawing or laid out loses its own.
//
// The helper threads go too. Qt spreads large scaled drawing over the threads of its global
// pool (up to one per core) and keeps them waiting 30 s for more work, each holding its stack
// and heap resident; the pages at their design size need none. Once the window takes another
// size, the threads started for the old one are ended, and drawing at the new size starts
// again those it needs. A pool still busy is left as it is.
void giveMemoryBackSoon(bool fontsToo = false);
