#include "FileFields.h"

#include <QFile>
#include <sqlite3.h>

namespace {

QStringList FieldsOfTable(sqlite3 *db, const QString &table)
{
    QStringList fields;
    sqlite3_stmt *statement = nullptr;
    // A statement that fails to prepare leaves the list empty; finalizing a null statement does
    // nothing.
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            fields.append(
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))).toLower());
    }
    sqlite3_finalize(statement);
    return fields;
}

} // namespace

QList<QStringList> FieldsInFile(const QString &path, const QStringList &tables)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QList<QStringList> fields;
    for (const QString &table : tables)
        fields.append(rc == SQLITE_OK ? FieldsOfTable(db, table) : QStringList());
    sqlite3_close(db);
    return fields;
}
