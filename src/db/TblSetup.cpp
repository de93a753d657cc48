#include "TblSetup.h"

#include <QCoreApplication>

#include "AppInfo.h"
#include "Connection.h"
#include "DbHooks.h"
#include "DbState.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "LockWait.h"
#include "ProgramState.h"
#include "RecordCopy.h"
#include "TableStructure.h"
#include "WorkstationLock.h"

#include <QFileInfo>
#include <optional>

namespace {

bool IsAutoIncrementKey(const QString &table, const QString &field)
{
    auto is = [](const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
    return (is(table, "Company") && is(field, "CompanyNumber")) ||
           (is(table, "Employee") && is(field, "EmployeeNumber")) ||
           (is(table, "Vehicle") && is(field, "VehicleNumber"));
}

bool StructureMatches(const TableDef &existing)
{
    if (existing.fields.size() != FieldArray.FldCount)
        return false;
    for (int i = 0; i < FieldArray.FldCount; ++i) {
        const FieldDef &f = existing.fields[i];
        if (f.name.compare(FieldArray.FldName[i], Qt::CaseInsensitive) != 0 || f.type != FieldArray.FldType[i])
            return false;
        if (f.type == FieldType::Text && f.size != FieldArray.FldSize[i])
            return false;
    }
    return true;
}

TableDef DefinitionOfTemp(const QString &table)
{
    TableDef temp;
    temp.name = QStringLiteral("TEMP");
    for (int i = 0; i < FieldArray.FldCount; ++i) {
        FieldDef f;
        f.name = FieldArray.FldName[i];
        f.type = FieldArray.FldType[i];
        f.size = FieldArray.FldSize[i];
        switch (f.type) {
        case FieldType::Text:
        case FieldType::Memo:
            f.allowZeroLength = true;
            f.defaultValue = Value(QString());
            break;
        case FieldType::Boolean: f.defaultValue = Value(false); break;
        case FieldType::Date: break;
        default: f.defaultValue = Value(0); break;
        }
        if (IsAutoIncrementKey(table, f.name))
            f.attributes |= FieldAutoIncrement;
        temp.fields.append(f);
    }
    return temp;
}

QString DuplicateRecordsMessage(const QString &table)
{
    return QCoreApplication::translate(
               "Database",
               "An error has occurred while updating the structure of the database. Please check %1 for duplicate "
               "records.  Press OK to continue.")
        .arg(table);
}

// Tells the user which values of the old table took their fields' defaults.
QString RefusedValuesMessage(const QString &table, const QString &file, const RecordCopyResult &copy)
{
    QStringList places;
    for (const RefusedValue &refused : copy.refused)
        places.append(QCoreApplication::translate("Database", "%1 of %2 %3").arg(refused.field, table, refused.record));
    if (copy.valuesRefused > copy.refused.size())
        places.append(QCoreApplication::translate("Database", "%1 more").arg(copy.valuesRefused - copy.refused.size()));
    const QString list = places.size() == 1
                             ? places.first()
                             : QCoreApplication::translate("Database", "%1 and %2")
                                   .arg(places.mid(0, places.size() - 1).join(QStringLiteral(", ")), places.last());
    if (copy.valuesRefused == 1)
        return QCoreApplication::translate(
                   "Database",
                   "1 value in the table %1 of %2 could not be read or did not fit its field when the structure of "
                   "the database was updated, and was replaced by the field's default (0, No or blank): %3.  Please "
                   "check this record and enter the right value.")
            .arg(table, file, list);
    return QCoreApplication::translate(
               "Database",
               "%1 values in the table %2 of %3 could not be read or did not fit their fields when the structure "
               "of the database was updated, and were replaced by the fields' defaults (0, No or blank): %4.  "
               "Please check these records and enter the right values.")
        .arg(QString::number(copy.valuesRefused), table, file, list);
}

// How a message names the database: the file's name, or the location on the server.
QString ShownDatabase(const Database &db)
{
    if (const std::optional<ServerLocation> server = ServerLocation::Parse(db.Name()))
        return server->shown();
    return QFileInfo(db.Name()).fileName();
}

// Tells the windows that the rebuild has ended, however it ends.
struct RebuildEndedNotice {
    ~RebuildEndedNotice() { dbHooks().rebuildEnded(); }
};

// Builds TEMP with the defined structure, moves the old table's records into it and
// gives it the table's name, all in one transaction. Returns false, with nothing
// changed, when a record could not be moved (a key that two records hold); `copy`
// tells what the move did.
bool RebuildInTransaction(Database &db, const QString &table, bool tableExists, RecordCopyResult &copy)
{
    RebuildEndedNotice ended;
    // Taking the write lock at once lets a momentary write by another program finish
    // first, instead of failing the rebuild at its first write.
    Transaction rebuild(db, true);
    const TableDef temp = DefinitionOfTemp(table);
    db.AppendTableDef(temp);
    if (tableExists) {
        copy = CopyRecords(db.connection(), table, temp.name, temp.fields,
                           [&](qint64 done, qint64 total) { dbHooks().rebuildProgress(table, done, total); });
        if (!copy.complete)
            return false;
        db.DeleteTableDef(table);
    }
    db.RenameTableDef(temp.name, table);
    rebuild.Commit();
    return true;
}

// A table that exists is rebuilt only while no other program has the database open:
// they read it with the structure they knew. A lock that another program keeps beyond
// the rebuild's wait is the table lock, whatever statement met it.
void Rebuild(Database &db, const QString &table, bool tableExists)
{
    bool complete;
    RecordCopyResult copy;
    try {
        std::optional<ExclusiveUse> sole;
        if (tableExists)
            sole.emplace(db.workstationLock(), db.connection().busyTimeout(), EngineError::TableLocked, table);
        complete = RebuildInTransaction(db, table, tableExists, copy);
    } catch (const Failure &failure) {
        if (IsLockFailure(failure.number) && failure.number != EngineError::TableLocked)
            RaiseEngine(EngineError::TableLocked, table);
        throw;
    }
    const QString file = ShownDatabase(db);
    if (!complete)
        MsgBox(DuplicateRecordsMessage(table), MsgButtons::OK, MsgIcon::Exclamation,
               QCoreApplication::translate("Database", "Error"));
    else if (copy.valuesRefused > 0)
        MsgBox(RefusedValuesMessage(table, file, copy), MsgButtons::OK, MsgIcon::Exclamation,
               QCoreApplication::translate("Database", "Database: %1").arg(file));
}

Step EndingOnTableLock(Step step)
{
    return [step] {
        try {
            step();
        } catch (const Failure &failure) {
            if (failure.number == EngineError::NoPermission) {
                // A role that may read and write the tables but not change them: the
                // program cannot work with a structure it does not know.
                MsgBox(StructureNeedsOwnerMessage(ShownDatabase(AppDb())), MsgButtons::OK, MsgIcon::Critical,
                       ApplicationTitle);
                prompts().endProgram(ExitStatus::Failure);
                throw;
            }
            if (failure.number != EngineError::TableLocked)
                throw;
            MsgBox(StructureLockedMessage(), MsgButtons::OK, MsgIcon::Critical,
                   QCoreApplication::translate("Database", "Database: %1").arg(QStringLiteral("Tlv2001.mdb")));
            prompts().endProgram(ExitStatus::Failure);
            throw;
        }
    };
}

} // namespace

QString StructureLockedMessage()
{
    return QCoreApplication::translate(
               "Database",
               "Another user has this database open using a different version of Tolvane, so we are "
               "unable to update the database structure.  You are advised to update all workstations with "
               "the latest version of the software. The program currently running is revision %1 created on %2.  "
               "(Revision information can be determined by accessing Help/About.)")
        .arg(AppRevision(), AppExeDate());
}

QString StructureNeedsOwnerMessage(const QString &location)
{
    return QCoreApplication::translate(
               "Database",
               "The structure of the database %1 must be updated for this version of Tolvane, and only the "
               "database owner's role may change it on the server.  Start Tolvane once with the owner's role (ask "
               "your administrator), then start it here again.  OK to exit.")
        .arg(location);
}

QString YearNeedsOwnerMessage(const QString &location)
{
    return QCoreApplication::translate(
               "Database",
               "This year's database %1 does not exist yet on the server, and only the database owner's role may "
               "make it.  Start Tolvane once with the owner's role (ask your administrator), then start it here "
               "again.  OK to exit.")
        .arg(location);
}

void TblSetup(const QString &tableName)
{
    // The check and the rebuild wait for other programs' locks a few seconds in all.
    LockWait wait;
    bool exists = false;
    bool matches = false;
    const QList<Step> steps = {
        [&] { TblStruct(tableName); },
        [&] {
            if (AppDb().HasTableDef(QStringLiteral("TEMP")))
                AppDb().DeleteTableDef(QStringLiteral("TEMP"));
        },
        [&] { exists = AppDb().HasTableDef(tableName); },
        [&] { matches = exists && StructureMatches(AppDb().GetTableDef(tableName)); },
        [&] {
            if (!matches)
                Rebuild(AppDb(), tableName, exists);
        },
    };
    QList<Step> guarded;
    for (const Step &step : steps)
        guarded.append(EndingOnTableLock(step));
    RunSteps(QStringLiteral("TlvW.TblSetup"), guarded, {EngineError::ItemNotFound});
}

bool TableIsCurrent(Database &db, const QString &tableName)
{
    TblStruct(tableName);
    return db.HasTableDef(tableName) && StructureMatches(db.GetTableDef(tableName));
}

TableDef DefinedTable(const QString &tableName)
{
    TblStruct(tableName);
    TableDef definition = DefinitionOfTemp(tableName);
    definition.name = tableName;
    return definition;
}

void TblSetupAll()
{
    for (const QString &table : std::as_const(TableNames))
        TblSetup(table);
}
