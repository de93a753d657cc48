/*
 * Feeds the database routines' rebuild callbacks into a Status window that appears only after a
 * delay. The first progress call starts the clock, and Ended hides the window and rearms the watch
 * for the next rebuild.
 */
#include "RebuildStatus.h"

#include "DbHooks.h"
#include "ProgramState.h"
#include "Status.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

struct RebuildWatch {
    int showAfterMs = 1000;
    QElapsedTimer running; // invalid between rebuilds
    bool shown = false;
};

RebuildWatch watch;

void Progress(const QString &table, qint64 done, qint64 total)
{
    if (!watch.running.isValid())
        watch.running.start();
    if (!watch.shown) {
        if (watch.running.elapsed() < watch.showAfterMs)
            return;
        StatusBox(true, QCoreApplication::translate("Screens", "Updating the structure of table %1...").arg(table),
                  false, ApplicationTitle, true);
        watch.shown = true;
    }
    // Percent done; for example, 3 of 12 gives 25. A zero total shows as full rather than dividing
    // by zero.
    StatusBoxGaugeUpdate(total > 0 ? int(done * 100 / total) : 100);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Ended()
{
    if (watch.shown)
        StatusBox(false);
    watch.shown = false;
    watch.running.invalidate();
}

} // namespace

void ConnectRebuildStatus(int showAfterMs)
{
    Ended();
    watch.showAfterMs = showAfterMs;
    dbHooks().rebuildProgress = Progress;
    dbHooks().rebuildEnded = Ended;
}
