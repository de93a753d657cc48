#pragma once

#include "PrintItems.h"

// The preview's "PrintPage": prints the page on view, alone, where a report run
// prints: on the printer chosen in Printer Setup, or in a PDF file whose place the
// user is asked for. Then tells what became of it ("Page sent to printer.", "Page
// saved in <file>.", or that nothing was printed). A page with nothing on it, or a
// cancelled file choice, prints nothing and tells nothing.
void PrintPreviewPage(const PrintedPage &page);
