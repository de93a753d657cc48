#include "PrintRun.h"

#include "ErrorHandling.h"

PrintRunState &PrintRun()
{
    static PrintRunState state;
    return state;
}

void StopPreviewRun()
{
    PrintRun().pauseState.clear();
    SetStatusCancel();
    PrintRun().CloseRequested = true;
}

bool AskCancelPrint()
{
    return Guarded(QStringLiteral("TlvW.AskCancelPrint"), false, [] {
        if (!StatusCancelRequested())
            return false;
        const bool stop = PrintRun().PreviewMode ||
                          Confirm(QStringLiteral("Click to cancel printing"), QStringLiteral("Cancel printing?"));
        ClearStatusCancel();
        return stop;
    });
}
