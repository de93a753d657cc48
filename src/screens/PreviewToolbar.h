#pragma once

class QToolBar;

// Fills the main window's preview toolbar once with its buttons, by key and tooltip:
// "Next", "Close", "Print", "PrintPage", then the zoom buttons "FitPage", "FitWidth"
// and "ActualSize". Every failure in their handlers is ignored; printing the page
// reports what became of it.
void FillPreviewToolbar(QToolBar *bar);
