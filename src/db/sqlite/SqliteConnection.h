#pragma once

#include "Connection.h"

#include <QHash>
#include <memory>

struct sqlite3;
class FileLock;
class SqliteStatement;

// The connection to one SQLite file (see Connection). Its workstation lock is the
// file lock beside the database (FileLock).
class SqliteConnection final : public Connection {
  public:
    SqliteConnection(const QString &path, Mode mode, int busyTimeoutMs);
    ~SqliteConnection() override;

    void close() override;
    bool isOpen() const override { return m_db != nullptr; }
    // The handle; failure 3420 once closed. For the whole-file operations of this engine.
    sqlite3 *handle() const;
    WorkstationLock &workstationLock() const override;

    Statement &cached(const QString &sql, SqlAccess access) override;
    std::unique_ptr<Statement> prepare(const QString &sql, SqlAccess access,
                                       const QString &object = QString()) override;
    qint64 exec(const QString &sql, SqlAccess access, const QList<Value> &params = {},
                const QString &object = QString()) override;
    qint64 rowsChanged() const override;
    qint64 lastInsertKey() const override;
    QString rowKeyColumn(const QString &) override { return QStringLiteral("rowid"); }
    QString tableSql(const TableDef &definition, bool temporary) override;
    QString typedPlace(const QString &place, const FieldDef &field) const override;
    qint64 spool(const QString &table, int columns, const QString &sql, const QList<Value> &params) override;

    QStringList tableNames() override;
    bool isSystemTable(const QString &table) const override;
    QList<FieldDef> fieldsOf(const QString &table) override;
    QString tableName(const QString &table) override;
    QString tempTableName(const QString &table) override;
    void lightenTempTables(bool lookups) override;
    void schemaChanged() override;
    qint64 changeStamp() const override;

    void begin(bool immediate = false) override;
    void commit() override;
    void rollback() override;
    void releaseReadLocks() override;

    void addFunction(const QString &name, int arguments, Function function) override;
    void removeFunction(const QString &name, int arguments) override;
    bool callsProgramFunctions() const override { return true; }
    void followWrittenKeys(const QString &) override {}

    // Raises the engine failure for a SQLite result code, as a lock taken inside a
    // transaction that changed table definitions counts as a table lock.
    [[noreturn]] void raise(int rc, SqlAccess access, const QString &object = QString()) const;
    [[noreturn]] void raise(int rc, const QString &message, SqlAccess access, const QString &object) const;

  private:
    struct TableInfo {
        QString name;
        QList<FieldDef> fields;
    };
    const TableInfo *tableInfo(const QString &table);
    void lockWorkstation(Mode mode);
    void probe(Mode mode);
    static int BusyHandler(void *connection, int attempt);

    sqlite3 *m_db = nullptr;
    std::unique_ptr<FileLock> m_workstation;
    QHash<QString, SqliteStatement *> m_statements;
    QHash<QString, TableInfo> m_tables; // by lower-case name
    qint64 m_schemaVersion = -1;
    qint64 m_tempSchemaVersion = -1;
    bool m_schemaChangedInTransaction = false;
};
