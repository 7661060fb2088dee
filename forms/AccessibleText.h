#pragma once
// What assistive technology reads of the memos and the answer boxes: their text, caret and
// selection, and where each character stands on the screen, so that a magnifier following the
// reading point or a reader reviewing the text by position lands on the right character at any
// window size.

// Makes these accessible interfaces the ones Qt hands out for memos and answer boxes.
// Installing them again changes nothing; a control whose interface Qt has already made keeps
// that one.
void installAccessibleText();
