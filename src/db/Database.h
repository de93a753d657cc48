#pragma once

#include "FieldDef.h"
#include "Recordset.h"
#include "Transaction.h"
#include "Value.h"

#include <QList>
#include <QString>
#include <memory>

class Connection;
class WorkstationLock;

enum class RecordsetType { Default = 0, Dynaset = 2, Snapshot = 4 };
namespace RecordsetOption {
// See changes that other users make; every dynaset here reads rows as stored, so the
// option is accepted for the sake of the callers that name it.
constexpr int SeeChanges = 512;
} // namespace RecordsetOption

// One open database file, shared or exclusive.
//
// An open database holds its workstation lock (WorkstationLock): shared, or exclusive
// when opened exclusively. Opening waits for other openers' locks as long as the
// running operation allows (LockWait), else up to the busy timeout; a file that
// another holds exclusively fails with 3045. Opening exclusively keeps every other
// opener out until Close; when another has the file open it fails with 3196, or 3356
// when the other holds the file exclusively. A file that is not a database, or is
// damaged, fails with 3049 and is left as it is.
class Database {
  public:
    // A new, empty database file; 3204 when the file exists.
    static std::unique_ptr<Database> Create(const QString &path);
    static std::unique_ptr<Database> Open(const QString &path, bool exclusive = false);
    // Opened shared, for reading only: writing to the file fails, and the file's bytes
    // stay as they are. Temporary tables (AppendTempTableDef) still work.
    static std::unique_ptr<Database> OpenReadOnly(const QString &path);
    // How long a statement waits for another opener's lock before it fails.
    static void SetDefaultBusyTimeout(int ms);
    static int DefaultBusyTimeout();

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Closes the file; record sets opened on it fail with 3420 from then on.
    void Close();
    bool IsOpen() const;
    QString Name() const;
    void SetBusyTimeout(int ms);

    // A query, or a table name. Dynaset (and Default) over a query of one table with
    // plain field names is updatable; anything else is read as a snapshot. params fill
    // the query's "?" places: user text goes there, never into the SQL.
    std::unique_ptr<Recordset> OpenRecordset(const QString &source, RecordsetType type = RecordsetType::Default,
                                             int options = 0, const QList<Value> &params = {});
    // Runs INSERT, UPDATE, DELETE and definition statements (see SqlText.h for the
    // forms that are translated).
    void Execute(const QString &sql, const QList<Value> &params = {});
    // Runs a row statement that is run many times over (an INSERT in a loop): prepared
    // once and kept until the database closes. It is run as written, without the
    // translations of Execute, so it names its fields.
    void ExecuteRepeated(const QString &sql, const QList<Value> &params);
    qint64 RecordsAffected() const { return m_recordsAffected; }

    // Table definitions, in the order they were made; SQLite's own tables carry
    // TableSystemObject.
    QList<TableDefInfo> TableDefs();
    bool HasTableDef(const QString &name);
    // Fields as stored: name, type code, size, default, allow-zero-length, auto-increment. 3265 when missing.
    TableDef GetTableDef(const QString &name);
    // Creates the table: 3010 when it exists, 3264 without fields, 3259 for an unknown type.
    void AppendTableDef(const TableDef &definition);
    void DeleteTableDef(const QString &name); // 3265 when missing
    // A table of this connection alone, kept outside the file: other openers never see
    // it, writing it never changes the file, and it goes when the database closes. While
    // it exists it hides a file's table of the same name. 3010 when this connection
    // already has a temporary table of that name.
    void AppendTempTableDef(const TableDef &definition);
    void DeleteTempTableDef(const QString &name);                     // 3265 when this connection has none
    // This connection's temporary tables are rebuilt for every run: their changes need
    // no undo journal on disk. With `lookups`, their pages also stay in memory while a
    // run looks records up in them.
    void LightenTempTables(bool lookups = false);
    void RenameTableDef(const QString &name, const QString &newName); // 3265, 3010

    // Transactions nest. A lock held by another opener at commit fails with 3260, or
    // 3212 when the transaction changed a table definition; the transaction then stays
    // open for Rollback. An outer transaction begun `immediate` takes the write lock at
    // once (see Connection::begin).
    void BeginTrans(bool immediate = false);
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;
    // From here on, and until EndConsistentRead, every statement reads the year as it
    // was at the first one, whatever other workstations save meanwhile (see
    // ConsistentRead). False when there is nothing to end: the engine reads each
    // statement as it is anyway (the file), or a transaction is already open.
    bool BeginConsistentRead();
    void EndConsistentRead();
    // Lets go of read locks between the steps of a long loop.
    void Idle();
    // The lock by which this program tells others that it has the database open.
    WorkstationLock &workstationLock() const;

    Connection &connection() const;

  private:
    explicit Database(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> m_connection;
    qint64 m_recordsAffected = 0;
};

// The records a report selects, read as one state of the year: on a server, a
// repeatable-read transaction from construction to destruction, so that a report printed
// while a clerk saves never mixes the record before and after. Only the report's own
// temporary work tables are written in it.
class ConsistentRead {
  public:
    explicit ConsistentRead(Database &db) : m_db(db), m_open(db.BeginConsistentRead()) {}
    ~ConsistentRead()
    {
        if (m_open)
            m_db.EndConsistentRead();
    }
    ConsistentRead(const ConsistentRead &) = delete;
    ConsistentRead &operator=(const ConsistentRead &) = delete;

  private:
    Database &m_db;
    bool m_open;
};
