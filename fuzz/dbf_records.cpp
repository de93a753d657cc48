// The earlier product's dBASE tables, as the import reads them: the first byte picks
// which of the six tables the file is, the rest is the whole file. Reading either gives
// the records or fails with 3343 (unrecognised format); it never reads outside the
// file. A table read has no field of width 0, its fields fill its records, and it holds
// every record the file holds whole. The table the import loads holds exactly the
// records read, and every value is null, a number, or a text without its padding and
// without control characters.
#include "Database.h"
#include "DbfTable.h"
#include "DosCodePage.h"
#include "Failure.h"
#include "FuzzSupport.h"
#include "ProgramState.h"
#include "SourceTables.h"
#include "SqlText.h"

#include <QDir>
#include <memory>

namespace {

// One database for many inputs; made afresh now and then, since it keeps every
// statement it has run prepared until it closes.
Database &ImportDatabase()
{
    static std::unique_ptr<Database> db;
    static int uses = 0;
    if (db && ++uses % 256 == 0) {
        db->Close();
        db.reset();
    }
    if (!db) {
        const QString path = ProgramFile(QStringLiteral("import-target.mdb"));
        Fuzz::RemoveFile(path);
        db = Database::Create(path);
    }
    return *db;
}

void CheckLayout(const DbfTable &table)
{
    int widths = 0;
    for (const DbfField &field : table.fields) {
        FUZZ_CHECK(field.width > 0, field.name);
        widths += field.width;
    }
    FUZZ_CHECK(!table.fields.isEmpty() && table.layout.recordLength == widths + 1,
               QString::number(table.layout.recordLength));
    FUZZ_CHECK(table.records.size() + table.deletedRecords == table.layout.completeRecords,
               QString::number(table.layout.completeRecords));
}

void CheckValues(const DbfTable &table)
{
    for (const QList<Value> &record : table.records) {
        FUZZ_CHECK(record.size() == table.fields.size(), QString::number(record.size()));
        for (const Value &value : record) {
            if (value.kind() == Value::Kind::Text) {
                const QString text = value.asText();
                FUZZ_CHECK(!text.isEmpty() && !text.endsWith(QLatin1Char(' ')), text);
                for (const QChar c : text)
                    FUZZ_CHECK(c.category() != QChar::Other_Control, text);
            } else {
                FUZZ_CHECK(value.isNull() || value.isNumber(), QString());
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Fuzz::SetUp();
    const QStringList names = SourceTableNames();
    const QString name = names[data[0] % names.size()];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    DbfTable table;
    try {
        table = ReadDbf(bytes, DosCodePage::Multilingual);
    } catch (const Failure &failure) {
        FUZZ_CHECK(failure.number == 3343, failure.description);
        return 0;
    }
    CheckLayout(table);
    CheckValues(table);

    const QString folder = DataFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("TL_") + name + QStringLiteral(".DBF"));
    Fuzz::WriteFile(path, bytes);
    Database &db = ImportDatabase();
    try {
        AttachSourceTable(db, folder, name, DosCodePage::Multilingual);
        const auto count =
            db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM ") + QuoteName(name), RecordsetType::Snapshot);
        FUZZ_CHECK(qsizetype(count->field(QStringLiteral("n")).numberAsDouble()) == table.records.size(), name);
    } catch (const Failure &) {
        // Field names the engine refuses (twice the same, say) fail the attachment: reported by the import.
    }
    DeleteTableDef(db, name);
    Fuzz::RemoveFile(path);
    return 0;
}
