/*
 * Holds the one program-wide set of window hooks, starting as do-nothing callables so that
 * database routines can call any hook before the windows fill them in.
 */
#include "DbHooks.h"

namespace {

DbHooks NoHooks()
{
    DbHooks hooks;
    hooks.onCompanyCaption = [](const QString &) {};
    hooks.onEmployeeName = [](const QString &, const QString &) {};
    hooks.onVehicleCaption = [](const QString &) {};
    hooks.refreshEmployeeForm = [] {};
    hooks.showVehicleList = [] {};
    hooks.refreshVehicleForm = [] {};
    hooks.rebuildProgress = [](const QString &, qint64, qint64) {};
    hooks.rebuildEnded = [] {};
    return hooks;
}

DbHooks hooks = NoHooks();

} // namespace

DbHooks &dbHooks()
{
    return hooks;
}

void ResetDbHooks()
{
    hooks = NoHooks();
}
