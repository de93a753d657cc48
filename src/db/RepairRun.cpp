#include "RepairRun.h"

#include "Database.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "RepairRoutines.h"
#include "TblSetup.h"

namespace {

void Announce(const RepairRunCallbacks &callbacks, const QString &name)
{
    if (callbacks.stepStarted)
        callbacks.stepStarted(name);
}

// Cancel pressed during the scan asks whether to stop; No goes on.
bool StopAsked(const RepairRunCallbacks &callbacks)
{
    if (!callbacks.cancelRequested || !callbacks.cancelRequested())
        return false;
    if (Confirm(QStringLiteral("Do you want to cancel Database Repair?"), QStringLiteral("Cancel")))
        return true;
    if (callbacks.clearCancel)
        callbacks.clearCancel();
    return false;
}

} // namespace

QString RepairDoneText(int nullValues)
{
    QString text = QStringLiteral("Procedure complete.");
    if (nullValues > 0)
        text += QStringLiteral("\nOccurences of null values: ") + QString::number(nullValues);
    return text;
}

bool RunRepair(const QString &path, const RepairRunCallbacks &callbacks)
{
    CloseAppDatabase();
    if (!DeleteBadRecords(path))
        return false;
    Announce(callbacks, QStringLiteral("Low-level repair"));
    if (!RepairDb(path))
        return false;
    Announce(callbacks, QStringLiteral("Compacting database"));
    if (!CompactDb(path))
        return false;
    std::unique_ptr<Database> db = OpenDbExclusive(path);
    if (!db)
        return false;

    Announce(callbacks, QStringLiteral("Checking database structures"));
    // The structure check works on the program's database: the repair's, for now.
    AppDatabase = std::move(db);
    TblSetupAll();
    db = std::move(AppDatabase);

    Announce(callbacks, QStringLiteral("Fixing null values"));
    const NullScanCallbacks scan{callbacks.gauge, [&] { return StopAsked(callbacks); }};
    const int count = Guarded(QStringLiteral("Functions.FixDbNullFlds"), 0, [&] { return FixDbNullFlds(*db, scan); });
    if (callbacks.scanEnded)
        callbacks.scanEnded();
    db->Close();
    MsgBox(RepairDoneText(count), MsgButtons::OK, MsgIcon::Information, QStringLiteral("Database Repair"));
    return true;
}
