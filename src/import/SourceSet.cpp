#include "SourceSet.h"

#include "SourceTables.h"

#include <QSet>
#include <cmath>

namespace {

// True when the engine takes the table's fields as columns of a table: at least one,
// each named, no two names alike without regard to case.
bool FieldsMakeATable(const DbfTable &table)
{
    QSet<QString> names;
    for (const DbfField &field : table.fields) {
        const QString name = field.name.toLower();
        if (name.isEmpty() || names.contains(name))
            return false;
        names.insert(name);
    }
    return !names.isEmpty();
}

// A number that is not a number is stored as null: so it reads in memory as well.
void NullsForNotANumber(DbfTable &table)
{
    for (QList<Value> &record : table.records) {
        for (Value &value : record) {
            if (value.kind() == Value::Kind::Double && std::isnan(value.asDouble()))
                value = Value();
        }
    }
}

} // namespace

int SourceSet::Attach(const QString &folder, const QString &name, int codePage)
{
    m_tables.remove(name);
    DbfTable table = ReadSourceTable(folder, name, codePage);
    const int dropped = table.controlCharactersDropped;
    if (!FieldsMakeATable(table)) {
        LoadSourceTable(m_db, name, table);
        return dropped;
    }
    NullsForNotANumber(table);
    m_tables.insert(name, std::move(table));
    return dropped;
}

const DbfTable *SourceSet::InMemory(const QString &name) const
{
    const auto found = m_tables.constFind(name);
    return found == m_tables.constEnd() ? nullptr : &found.value();
}

void SourceSet::LoadForSql(const QString &name)
{
    const DbfTable *table = InMemory(name);
    if (!table || m_loaded.contains(name))
        return;
    LoadSourceTable(m_db, name, *table);
    m_loaded.insert(name);
}
