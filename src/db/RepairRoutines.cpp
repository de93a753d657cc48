/*
 * Holds the steps of Database Repair. Each step catches its own failure, reports it through
 * ErrorMsg under a fixed name with advice where the error number calls for some, and answers false
 * or null instead of throwing. RepairOutcome, filled by the low-level repair, is turned by
 * RecordsLost and RepairAccountText into the account shown at the end of a run.
 */
#include "RepairRoutines.h"

#include <QCoreApplication>

#include "Compaction.h"
#include "Database.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "Salvage.h"

#include <QDir>
#include <algorithm>

namespace {

// Both numbers mean that another program holds the file, so both get the same advice.
bool InUse(int number)
{
    return number == EngineError::DatabaseInUse || number == EngineError::OpenedExclusively;
}

} // namespace

QString UnrecoverableCompanyDamage()
{
    return QCoreApplication::translate(
        "Database", "There is unrecoverable damage in the Company table. You should restore the file from a "
                    "backup.  Database Repair is aborted.");
}

// Any other number gives an empty string, so ErrorMsg gets no extra sentence.
QString RepairDbAdvice(int failureNumber)
{
    switch (failureNumber) {
    case EngineError::NotADatabase:
        return QCoreApplication::translate(
            "Database",
            "This database cannot be opened. It may not be a database. You should restore it from a backup.");
    case EngineError::CannotRepair:
        return QCoreApplication::translate("Database",
                                           "This database cannot be repaired. You should restore it from a backup.");
    case EngineError::DatabaseInUse:
    case EngineError::OpenedExclusively:
        return QCoreApplication::translate(
            "Database", "That database is being accessed by another user. Have other users close the database "
                        "and try again.");
    default: return QString();
    }
}

std::unique_ptr<Database> OpenDbExclusive(const QString &path)
{
    try {
        return Database::Open(path, true);
    } catch (const Failure &failure) {
        ErrorMsg(failure, QStringLiteral("Repair.OpenDbExclusive"),
                 InUse(failure.number)
                     ? QCoreApplication::translate("Database",
                                                   "No other users may access the database during this operation. Have "
                                                   "other users close the database and try again.")
                     : QString());
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Repair.OpenDbExclusive"));
    }
    // Reached only after a failure that has already been reported, so callers need only check for
    // null.
    return nullptr;
}

bool DeleteBadRecords(const QString &path)
{
    std::unique_ptr<Database> db = OpenDbExclusive(path);
    // The failure to open has already been reported by OpenDbExclusive.
    if (!db)
        return false;
    // When a key field is gone, the engine reads its name as a parameter with no value, so
    // TooFewParameters below stands for a lost key field.
    const QStringList statements{QStringLiteral("DELETE * FROM Company WHERE CompanyNumber=Null"),
                                 QStringLiteral("DELETE * FROM Employee WHERE EmployeeNumber=Null"),
                                 QStringLiteral("DELETE * FROM Vehicle WHERE VehicleNumber=Null")};
    for (const QString &statement : statements) {
        try {
            db->Execute(statement);
        } catch (const Failure &failure) {
            // A missing table is passed over, and the remaining statements still run.
            if (failure.number == EngineError::TableNotFound)
                continue;
            const bool lostKey = failure.number == EngineError::TooFewParameters;
            // The table is told apart by the statement's text, so only a Company statement that
            // lost its key falls through to the failure.
            if (lostKey &&
                (statement.contains(QLatin1String("Vehicle")) || statement.contains(QLatin1String("Employee"))))
                continue;
            // The database is closed before the message on every failure path here, as on success.
            db->Close();
            ErrorMsg(failure, QStringLiteral("Repair.DeleteBadRecords"),
                     lostKey ? UnrecoverableCompanyDamage() : QString());
            return false;
        }
    }
    db->Close();
    return true;
}

bool RepairDb(const QString &path, RepairOutcome &outcome)
{
    try {
        // `outcome` is assigned only when the repair returns, so after a failure the caller's
        // value is left as it was.
        outcome = RepairDatabaseFile(path);
        return true;
    } catch (const Failure &failure) {
        ErrorMsg(failure, QStringLiteral("Functions.RepairDb"), RepairDbAdvice(failure.number));
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Functions.RepairDb"));
    }
    return false;
}

bool RecordsLost(const RepairOutcome &outcome)
{
    // True when any table has at least one record that could not be read.
    return std::any_of(outcome.tables.cbegin(), outcome.tables.cend(),
                       [](const TableSalvage &table) { return !table.lost.isEmpty(); });
}

QString RepairAccountText(const QString &path, const RepairOutcome &outcome)
{
    // A sound file gives no account, and callers then add nothing.
    if (!outcome.damaged)
        return QString();
    QString text =
        QCoreApplication::translate(
            "Database", "The database %1 was damaged.  The records that could still be read were saved in a repaired "
                        "database in its place; the damaged original was kept as %2.\n")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(outcome.damagedCopy));
    for (const TableSalvage &table : outcome.tables) {
        // For example, Employee with kept 1 gives "Employee: 1 record kept", while kept 0 or 3
        // takes the plural; two lost records a and b then add ", 2 could not be read: a, b" before
        // the full stop.
        text += QLatin1Char('\n') + (table.kept == 1 ? QCoreApplication::translate("Database", "%1: %2 record kept")
                                                     : QCoreApplication::translate("Database", "%1: %2 records kept"))
                                        .arg(table.table, QString::number(table.kept));
        if (!table.lost.isEmpty())
            text += QCoreApplication::translate("Database", ", %1 could not be read: %2")
                        .arg(QString::number(table.lost.size()), table.lost.join(QStringLiteral(", ")));
        text += QLatin1Char('.');
    }
    // `recovered` names the records made to hold orphans, listed after every table.
    if (!outcome.recovered.isEmpty())
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate(
                    "Database", "The records whose company or employee could not be read were filed under new "
                                "records, so that you can find them and correct them: %1.")
                    .arg(outcome.recovered.join(QStringLiteral(", ")));
    return text;
}

bool CompactDb(const QString &path)
{
    try {
        // Unlike RepairDb, this step reports nothing back, only success or a reported failure.
        CompactDatabaseFile(path);
        return true;
    } catch (const Failure &failure) {
        ErrorMsg(failure, QStringLiteral("Functions.CompactDb"));
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Functions.CompactDb"));
    }
    return false;
}
