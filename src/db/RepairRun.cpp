/*
 * Runs Database Repair on the file from start to finish: deleting keyless records, the low-level
 * repair, compaction, an exclusive reopen, the structure check and the null-value scan, then one
 * closing message. Progress goes out through optional callbacks, each called only when set, and a
 * cancel request during the scan is turned into a confirmation. The first step that fails ends the
 * run with false. From compaction on, an ended run still shows the account of a rebuilt damaged
 * file.
 */
#include "RepairRun.h"

#include <QCoreApplication>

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
    // With no cancel callback, or no pending request, the scan simply goes on.
    if (!callbacks.cancelRequested || !callbacks.cancelRequested())
        return false;
    if (Confirm(QCoreApplication::translate("Database", "Do you want to cancel Database Repair?"),
                QCoreApplication::translate("Database", "Cancel")))
        return true;
    // After No, the pending request is cleared, so the next check does not ask again for the same
    // press.
    if (callbacks.clearCancel)
        callbacks.clearCancel();
    return false;
}

} // namespace

QString RepairDoneText(int nullValues, const QString &path, const RepairOutcome &outcome)
{
    QString text = RecordsLost(outcome)
                       ? QCoreApplication::translate(
                             "Database", "Database Repair is finished, but not every record could be saved.")
                       : QCoreApplication::translate("Database", "Procedure complete.");
    // The count of null values appears only when it is above zero.
    if (nullValues > 0)
        text += QLatin1Char('\n') +
                QCoreApplication::translate("Database", "Occurences of null values: %1").arg(nullValues);
    const QString account = RepairAccountText(path, outcome);
    if (!account.isEmpty())
        text += QStringLiteral("\n\n") + account;
    return text;
}

bool RunRepair(const QString &path, const RepairRunCallbacks &callbacks)
{
    // The program's own database is closed first, because the steps that follow open the file
    // exclusively.
    CloseAppDatabase();
    if (!DeleteBadRecords(path))
        return false;
    Announce(callbacks, QCoreApplication::translate("Database", "Low-level repair"));
    RepairOutcome outcome;
    if (!RepairDb(path, outcome))
        return false;
    // A later step that fails has told its own failure; what the rebuild of a damaged
    // file did is still told, since the file in place is the rebuilt one.
    const auto endedEarly = [&] {
        if (outcome.damaged)
            MsgBox(RepairAccountText(path, outcome), MsgButtons::OK, MsgIcon::Exclamation,
                   QCoreApplication::translate("Database", "Database Repair"));
        return false;
    };
    Announce(callbacks, QCoreApplication::translate("Database", "Compacting database"));
    if (!CompactDb(path))
        return endedEarly();
    std::unique_ptr<Database> db = OpenDbExclusive(path);
    if (!db)
        return endedEarly();

    Announce(callbacks, QCoreApplication::translate("Database", "Checking database structures"));
    // The structure check works on the program's database: the repair's, for now.
    AppDatabase = std::move(db);
    TblSetupAll();
    db = std::move(AppDatabase);

    Announce(callbacks, QCoreApplication::translate("Database", "Fixing null values"));
    const NullScanCallbacks scan{callbacks.gauge, [&] { return StopAsked(callbacks); }};
    // Guarded runs the scan under the report name Functions.FixDbNullFlds with 0 as its fallback
    // count.
    const int count = Guarded(QStringLiteral("Functions.FixDbNullFlds"), 0, [&] { return FixDbNullFlds(*db, scan); });
    // scanEnded is called after the scan and before the file is closed.
    if (callbacks.scanEnded)
        callbacks.scanEnded();
    db->Close();
    // The closing message warns with an exclamation icon when any record was lost, and informs
    // otherwise.
    MsgBox(RepairDoneText(count, path, outcome), MsgButtons::OK,
           RecordsLost(outcome) ? MsgIcon::Exclamation : MsgIcon::Information,
           QCoreApplication::translate("Database", "Database Repair"));
    return true;
}
