#pragma once

#include "StatusCancel.h"

#include <QString>
#include <functional>

class PrintSurface;

// The state a report run shares with the preview, the report screen and the Status
// window. They talk to a waiting report only through these flags.
struct PrintRunState {
    // The surface the reports draw on: the printer or the preview.
    PrintSurface *PrintTarget = nullptr;
    // True while a run draws on the preview; reset at the end of every run.
    bool PreviewMode = false;
    // The preview was closed, or the report screen asked to close, during a run: the run
    // stops after the report that is drawing. Cleared at the start of each run.
    bool CloseRequested = false;
    // "Paused" while a report waits at the end of a preview page, else empty.
    QString pauseState;
    // The preview toolbar's "Print": the report screen starts its switch to the printer.
    std::function<void()> printFromPreview;
    // The preview opened (true) or closed (false): the report screen steps aside while
    // the page is on view.
    std::function<void(bool shown)> previewShown;

    bool paused() const { return pauseState.compare(QLatin1String("Paused"), Qt::CaseInsensitive) == 0; }
};

PrintRunState &PrintRun();

// Stops a run from the preview (its "Close" button and Esc): releases the page,
// raises the cancel flag and CloseRequested.
void StopPreviewRun();

// True when the report run is to stop: the cancel flag is set and, on the printer, the
// user confirms "Click to cancel printing". The flag is cleared either way.
// Failures: "TlvW.AskCancelPrint", false.
bool AskCancelPrint();
