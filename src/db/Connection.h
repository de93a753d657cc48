#pragma once

#include "CachedStatement.h"
#include "EngineError.h"
#include "FieldDef.h"
#include "Statement.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class WorkstationLock;

// One open database of an engine, shared between a Database and the record sets opened
// on it, so that a record set used after its database was closed fails with 3420
// instead of touching a closed handle. OpenConnection picks the engine.
//
// While it is open the connection holds the database's workstation lock: shared when
// opened shared (or created), exclusive when opened exclusively. Opening waits for
// other programs' locks as long as the running operation allows (LockWait), then
// fails: 3045 when another program holds the database exclusively; for an exclusive
// opening 3196 when others have it open, 3356 when one holds it exclusively.
// Statements wait for the engine's locks the same way: within the operation's
// allowance, or up to the busy timeout each outside an operation.
//
// Every failure is a Failure with the engine number the program knows (EngineError).
class Connection {
  public:
    // ReadOnly: shared with every other opener, and nothing this connection does can
    // change the database (its temporary tables live outside it).
    enum class Mode { Create, Shared, Exclusive, ReadOnly };

    virtual ~Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Where the database is: the file's path, or the server's location.
    const QString &path() const { return m_path; }
    void setBusyTimeout(int ms);
    int busyTimeout() const { return m_busyTimeoutMs; }
    // The workstation lock held while the connection is open; failure 3420 once closed.
    virtual WorkstationLock &workstationLock() const = 0;

    // A statement prepared once and kept until the connection closes. The caller binds,
    // steps and resets it (CachedStatement does the reset).
    virtual Statement &cached(const QString &sql, SqlAccess access) = 0;
    // A statement for one use, owned by the caller; failures name `object` (the SQL by default).
    virtual std::unique_ptr<Statement> prepare(const QString &sql, SqlAccess access,
                                               const QString &object = QString()) = 0;
    // Runs a statement to its end; returns the number of rows it changed.
    // `object` names what a failure message mentions (the file, the table); the SQL by default.
    virtual qint64 exec(const QString &sql, SqlAccess access, const QList<Value> &params = {},
                        const QString &object = QString()) = 0;
    // The rows the last statement changed, and the row key of the last row it added.
    virtual qint64 rowsChanged() const = 0;
    virtual qint64 lastInsertKey() const = 0;

    // The column that keys a table's rows for a dynaset: an integer, unique in the
    // table, kept by a row for its life, that SQL of the engine may select and compare.
    // On the file every table has one (rowid); on a server it is the table's
    // auto-increment key, else its hidden row key.
    virtual QString rowKeyColumn(const QString &table) = 0;
    // The statement that creates the table in this engine's terms; a temporary one
    // belongs to this connection alone.
    virtual QString tableSql(const TableDef &definition, bool temporary) = 0;
    // A parameter place (":c0") that holds a value of `field`, as this engine's SQL
    // takes it: of the field's type, text comparing without regard to case.
    virtual QString typedPlace(const QString &place, const FieldDef &field) const = 0;
    // Makes the temporary table `table` with the columns c0, c1 ... (`columns` of them)
    // holding the rows of the SELECT `sql` in its order, keyed 1, 2 ... by its
    // rowKeyColumn. Gives the number of rows.
    virtual qint64 spool(const QString &table, int columns, const QString &sql, const QList<Value> &params) = 0;
    // How many rows a dynaset reads at once around its cursor: 1 where a read costs
    // little (the file), more where each read is a trip over the network.
    virtual int rowBatch() const { return 1; }
    // The SELECT `sql` limited to its first `rows` rows, for a look at whether a result
    // is large before all of it is read; the same `sql` where reading stops early anyway.
    virtual QString firstRowsSql(const QString &sql, int rows) const
    {
        Q_UNUSED(rows);
        return sql;
    }

    // The names of the database's tables (no temporary ones), oldest first, with the
    // engine's own among them; isSystemTable tells those.
    virtual QStringList tableNames() = 0;
    virtual bool isSystemTable(const QString &table) const = 0;
    // The fields of a table as stored (name, type code, size, default, auto-increment),
    // empty when there is no such table. Names compare without regard to case; a
    // temporary table of this connection hides a stored table of the same name.
    virtual QList<FieldDef> fieldsOf(const QString &table) = 0;
    // The table's name as stored, or empty when there is none.
    virtual QString tableName(const QString &table) = 0;
    // The name of this connection's temporary table, or empty when there is none.
    virtual QString tempTableName(const QString &table) = 0;
    // See Database::LightenTempTables.
    virtual void lightenTempTables(bool lookups) = 0;
    // Marks a change of table definitions inside the open transaction.
    virtual void schemaChanged() = 0;

    // Changes whenever this connection writes rows: a cursor's copy of its current row
    // stays valid while the stamp does (and until the cursor moves, when it reads the
    // row again and so sees what other openers committed).
    virtual qint64 changeStamp() const = 0;

    // Transactions nest: the outer level is BEGIN/COMMIT, inner ones savepoints. An
    // outer transaction that is to write begins `immediate`: it takes the engine's write
    // lock at once, waiting for it like any statement, instead of failing at its first
    // write when another program wrote meanwhile.
    virtual void begin(bool immediate = false) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Begins an outer transaction in which every statement reads the state of the first
    // (and may write temporary tables only); false when the engine has none to offer,
    // or a transaction is open. Ended by commit().
    virtual bool beginConsistentRead() { return false; }
    int transactionDepth() const { return m_depth; }
    // Resets every kept statement so that no read lock stays behind.
    virtual void releaseReadLocks() = 0;

    // A value the engine hands a function of ours: how it is stored, and read as a
    // field type (type 0: as stored, like Statement::column).
    class Argument {
      public:
        enum class Storage { Null, Integer, Real, Text, Blob };
        virtual Storage storage() const = 0;
        virtual Value read(int type) const = 0;

      protected:
        ~Argument() = default;
    };
    using Function = std::function<Value(const Argument *const *arguments)>;
    // Makes `name(...)` with `arguments` values callable in this connection's SQL until
    // removed. A failure the function raises fails the statement that called it.
    virtual void addFunction(const QString &name, int arguments, Function function) = 0;
    virtual void removeFunction(const QString &name, int arguments) = 0;
    // Whether addFunction works: the file's engine runs inside the program and can call
    // its code; a server cannot.
    virtual bool callsProgramFunctions() const = 0;

    // After rows were written with auto-increment keys of their own: the next key the
    // table gives follows the highest one stored (the file's engine does so by itself).
    virtual void followWrittenKeys(const QString &table) = 0;

  protected:
    Connection(const QString &path, int busyTimeoutMs) : m_path(path), m_busyTimeoutMs(busyTimeoutMs) {}
    // Called once the busy timeout has changed, for an engine that must pass it on.
    virtual void busyTimeoutChanged() {}

    QString m_path;
    int m_busyTimeoutMs = 0;
    int m_depth = 0;
};

// Where a year's database is on a server: the libpq URI of the server's database
// ("postgresql://clerk@server/tolvane?sslmode=verify-full") and the year's schema in
// it ("tlv2001"). As one location the schema follows the URI after a "#", which a
// libpq URI never holds: "postgresql://clerk@server/tolvane#tlv2001"; without one it
// is the current year's, tlv2001.
struct ServerLocation {
    QString uri;
    QString schema;

    // nullopt when the location is not a server's (a file path).
    static std::optional<ServerLocation> Parse(const QString &location);
    QString toString() const { return uri + QLatin1Char('#') + schema; }
    // The location as a message may show it: never with a password.
    QString shown() const;
};

// Opens the database at `location` with the engine it names: a file path opens the
// SQLite file, a server location (postgresql://, postgres://, see ServerLocation) the
// year's schema on the server.
std::shared_ptr<Connection> OpenConnection(const QString &location, Connection::Mode mode, int busyTimeoutMs);
