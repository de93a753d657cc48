#pragma once

// Helpers for the database tests: look at a file with SQLite itself, apart from the
// engine layer under test.

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace DbTest {

// Every row of a query as its columns' texts joined by "|" (NULL as "<null>").
inline QStringList Rows(const QString &path, const QString &sql)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("<cannot open>")};
    }
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        rows.append(QStringLiteral("<error> ") + QString::fromUtf8(sqlite3_errmsg(db)));
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                columns.append(
                    sqlite3_column_type(statement, i) == SQLITE_NULL
                        ? QStringLiteral("<null>")
                        : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i))));
            }
            rows.append(columns.join(QLatin1Char('|')));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// "name type pk" of each column, as PRAGMA table_info reads them.
inline QStringList Columns(const QString &path, const QString &table)
{
    return Rows(path,
                QStringLiteral("SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('%1')").arg(table));
}

inline QString TableSql(const QString &path, const QString &table)
{
    return Rows(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)).value(0);
}

// Runs statements on the file through a connection of its own.
inline void RawExec(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        sqlite3_close(db);
        qFatal("RawExec failed: %s", qPrintable(message));
    }
    sqlite3_close(db);
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Overwrites `count` bytes of the page where `table`'s records start (its root page,
// as the table list gives it) with 0xA5, from `offset` within the page; a negative
// offset counts from the page's end. Returns the damaged file's bytes.
inline QByteArray DamageTablePage(const QString &path, const QString &table, int offset, int count)
{
    const qsizetype page =
        Rows(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table)).value(0).toInt();
    const qsizetype pageSize = Rows(path, QStringLiteral("PRAGMA page_size")).value(0).toInt();
    QByteArray bytes = FileBytes(path);
    const qsizetype at = (page - 1) * pageSize + (offset >= 0 ? offset : pageSize + offset);
    bytes.replace(at, count, QByteArray(count, '\xA5'));
    WriteFile(path, bytes);
    return bytes;
}

// A connection that holds a read lock on the file while it lives, as another
// workstation in the middle of reading does.
class ReadLock {
  public:
    explicit ReadLock(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    ~ReadLock()
    {
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    ReadLock(const ReadLock &) = delete;
    ReadLock &operator=(const ReadLock &) = delete;

  private:
    sqlite3 *m_db = nullptr;
};

} // namespace DbTest
