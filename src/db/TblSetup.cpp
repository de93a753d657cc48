#include "TblSetup.h"

#include "AppInfo.h"
#include "DbState.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "TableStructure.h"

#include <QDebug>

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

// Runs a write whose refusal only skips the value or record. A lock held by another
// opener is not a refusal: it stops the rebuild, which then rolls back.
template <class Write> bool Written(Write &&write)
{
    try {
        write();
        return true;
    } catch (const Failure &failure) {
        if (IsLockFailure(failure.number))
            throw;
        return false;
    }
}

// The copy used when the records cannot be moved in one statement (a field that the
// definition dropped, a value that no longer fits): field by field under the same
// names. Reading the old table must succeed; a failure there ends the rebuild.
void CopyRecordByRecord(Database &db, const QString &table)
{
    std::unique_ptr<Recordset> old = db.OpenRecordset(table, RecordsetType::Dynaset);
    std::unique_ptr<Recordset> temp = db.OpenRecordset(QStringLiteral("TEMP"), RecordsetType::Dynaset);
    if (temp->RecordCount() > 0)
        MsgBox(QStringLiteral("An error has occurred while updating the structure of the database. Please check ") +
                   table + QStringLiteral(" for duplicate records.  Press OK to continue."),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Error"));
    const QList<FieldDef> oldFields = old->Fields();
    int valuesRefused = 0;
    int recordsRefused = 0;
    for (; !old->IsEOF(); old->MoveNext()) {
        temp->AddNew();
        for (int i = 0; i < oldFields.size(); ++i) {
            if (!temp->hasField(oldFields[i].name))
                continue;
            const Value value = old->field(i);
            if (!Written([&] { temp->setField(oldFields[i].name, value); }))
                ++valuesRefused;
        }
        if (!Written([&] { temp->Update(); })) {
            ++recordsRefused;
            temp->CancelUpdate();
        }
    }
    if (valuesRefused > 0 || recordsRefused > 0)
        qInfo("Rebuilding %s: %d values and %d records did not fit the new structure", qPrintable(table), valuesRefused,
              recordsRefused);
}

void Rebuild(Database &db, const QString &table, bool tableExists)
{
    Transaction rebuild(db);
    db.AppendTableDef(DefinitionOfTemp(table));
    if (tableExists) {
        bool moved;
        {
            Transaction insert(db);
            moved = Written([&] { db.Execute(QStringLiteral("INSERT INTO TEMP SELECT * FROM ") + table); });
            if (moved)
                insert.Commit();
        }
        if (!moved)
            CopyRecordByRecord(db, table);
        db.DeleteTableDef(table);
    }
    db.RenameTableDef(QStringLiteral("TEMP"), table);
    rebuild.Commit();
}

Step EndingOnTableLock(Step step)
{
    return [step] {
        try {
            step();
        } catch (const Failure &failure) {
            if (failure.number != EngineError::TableLocked)
                throw;
            MsgBox(StructureLockedMessage(), MsgButtons::OK, MsgIcon::Critical,
                   QStringLiteral("Database: Tlv2001.mdb"));
            prompts().endProgram();
            throw;
        }
    };
}

} // namespace

QString StructureLockedMessage()
{
    return QStringLiteral("Another user has this database open using a different version of Tolvane, so we are "
                          "unable to update the database structure.  You are advised to update all workstations with "
                          "the latest version of the software. The program currently running is revision ") +
           AppRevision() + QStringLiteral(" created on ") + AppExeDate() +
           QStringLiteral(".  (Revision information can be determined by accessing Help/About.)");
}

void TblSetup(const QString &tableName)
{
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
