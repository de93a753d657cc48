/*
 * Fills null values with false or 0 so that yes/no and numeric fields hold no nulls. FixNullFlds
 * works on the record a recordset is editing and picks each field's replacement by its type.
 * FixDbNullFlds opens every visible table as a dynaset inside one transaction and puts each record
 * in edit mode. It applies FixNullFlds and writes the record only when something changed. Progress
 * is reported per table, and a stop request is polled as the records go by.
 */
#include "NullValues.h"

#include "Database.h"
#include "Recordset.h"
#include "SqlText.h"
#include "Transaction.h"

namespace {

// The tables the scan visits: all but the hidden ones and SQLite's own.
QStringList ScannedTables(Database &db)
{
    QStringList tables;
    for (const TableDefInfo &table : db.TableDefs()) {
        if ((table.attributes & TableHiddenObject) == 0 && (table.attributes & TableSystemObject) == 0)
            tables.append(table.name);
    }
    return tables;
}

// What a null value of the field becomes, or null when it stays null.
Value Replacement(const FieldDef &field)
{
    // Checked before the type, so a numbered whole-number key keeps its null.
    if (field.isAutoIncrement())
        return Value();
    switch (field.type) {
    case FieldType::Boolean: return Value(false);
    case FieldType::Date:
    case FieldType::Text:
    case FieldType::Memo: return Value();
    default: return Value(0);
    }
}

} // namespace

int FixNullFlds(Recordset &set)
{
    int replaced = 0;
    const QList<FieldDef> fields = set.Fields();
    for (int i = 0; i < fields.size(); ++i) {
        const Value replacement = Replacement(fields[i]);
        if (replacement.isNull() || !set.field(i).isNull())
            continue;
        set.setField(i, replacement);
        ++replaced;
    }
    return replaced;
}

int FixDbNullFlds(Database &db, const NullScanCallbacks &callbacks)
{
    const QStringList tables = ScannedTables(db);
    int replaced = 0;
    qint64 records = 0;
    bool stopped = false;
    Transaction transaction(db, true);
    for (int k = 0; k < tables.size() && !stopped; ++k) {
        if (callbacks.gauge)
            callbacks.gauge(int((k + 1) * 100 / tables.size()));
        std::unique_ptr<Recordset> set =
            db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QuoteName(tables[k]), RecordsetType::Dynaset);
        for (; !set->IsEOF(); set->MoveNext()) {
            ++records;
            // records counts across all tables, so the poll every 20 records does not restart with
            // each table.
            if (records % 20 == 0 && callbacks.stopRequested && callbacks.stopRequested()) {
                stopped = true;
                break;
            }
            set->Edit();
            const int here = FixNullFlds(*set);
            // A record without null values is left as it is rather than written unchanged.
            if (here > 0) {
                set->Update();
                replaced += here;
            } else {
                set->CancelUpdate();
            }
        }
        set->Close();
    }
    // Also reached after a stop, which keeps the replacements made so far.
    transaction.Commit();
    return replaced;
}
