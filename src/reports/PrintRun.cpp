/*
 * Holds one shared run state in a function-local static and defines the two ways a run is stopped.
 */
#include "PrintRun.h"

#include <QCoreApplication>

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
        const bool stop =
            PrintRun().PreviewMode || Confirm(QCoreApplication::translate("Reports", "Click to cancel printing"),
                                              QCoreApplication::translate("Reports", "Cancel printing?"));
        ClearStatusCancel();
        return stop;
    });
}
