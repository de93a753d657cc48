/*
 * Rebuilds a damaged SQLite database file into a fresh one and reports what each table kept and
 * lost. RepairDatabaseFile locks the file and runs an integrity check; only when that fails does
 * Salvage open the damaged file read-only and do the work in one transaction on a work file. For
 * each table, Salvage recreates it, copies it with CopyTable, then compares the record numbers
 * kept with those ScanTablePages finds on the raw pages. FileOrphans then adds placeholder
 * companies and employees, and the indexes and other schema objects are created last. The work
 * file replaces the original only after it passes its own integrity check.
 */
#include "Salvage.h"

#include <QCoreApplication>

#include "EngineError.h"
#include "FieldValue.h"
#include "FileLock.h"
#include "PageScan.h"
#include "SqlText.h"
#include "TextFunctions.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace {

// Every failure inside the salvage is reported under this one number, whatever SQLite said.
constexpr int CannotRepair = EngineError::CannotRepair;
// How far past the last readable record the salvage looks for more when the table's
// highest record number cannot be read either.
constexpr qint64 ProbeReach = 100000;

// One SQLite connection of the salvage, closed with the object.
class Handle {
  public:
    // Any open failure throws at once, so a Handle that exists always holds an open connection.
    Handle(const QString &path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
            fail();
    }
    // Closing also rolls back any transaction left open, which is how a salvage that throws leaves
    // the work file without a half-copied commit.
    ~Handle() { sqlite3_close(m_db); }
    // Copies are refused because each copy would close the same connection when destroyed.
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    sqlite3 *db() const { return m_db; }
    // A length of -1 makes SQLite read the text up to its terminating NUL. A prepare error throws
    // rather than returning null.
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            fail();
        return statement;
    }
    // Unlike prepare, this reports failure as false, so each caller decides whether the step may
    // fail.
    bool exec(const QString &sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    [[noreturn]] void fail() const { RaiseEngine(CannotRepair); }

  private:
    sqlite3 *m_db = nullptr;
};

// Finalizes the statement when the scope ends; finalizing a null statement does nothing, so an
// unset one is harmless.
struct Statement {
    sqlite3_stmt *s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// One row of sqlite_master: its object type, name, CREATE statement and the first page of its
// tree.
struct SchemaEntry {
    QString type, name, sql;
    quint32 rootPage = 0;
};

QString Text(sqlite3_stmt *statement, int column)
{
    // A NULL column gives a null pointer, which becomes an empty string.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
}

// The field that names a record of the program's tables, in the account.
QString NameFieldOf(const QString &table)
{
    // Table names are matched without regard to case; any other table has no name field and gets
    // an empty string.
    if (table.compare(QLatin1String("Company"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Name1");
    if (table.compare(QLatin1String("Employee"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Name");
    if (table.compare(QLatin1String("Vehicle"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Description");
    return QString();
}

// The shape of the table's records as the fresh file defines it, and its fields' names.
RecordShape ShapeOf(Handle &db, const QString &table, QStringList &fields)
{
    // The table's shape is read from the fresh file, where entry.sql has just created the table,
    // because the damaged file's catalogue may not be trusted.
    RecordShape shape;
    Statement info{db.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1)"))};
    const QByteArray name = table.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the name, so it does not depend on how long the local
    // byte array lives.
    sqlite3_bind_text(info.s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    int primaryKeys = 0;
    int integerKey = -1;
    while (sqlite3_step(info.s) == SQLITE_ROW) {
        const QString field = Text(info.s, 0);
        // pk is the column's position in the primary key, 0 for columns outside it, so this counts
        // the key's columns.
        if (sqlite3_column_int(info.s, 2) > 0) {
            ++primaryKeys;
            // Only the exact declared type INTEGER makes a key column the rowid. For example,
            // "INT" would be stored in the record like any other value.
            if (Text(info.s, 1).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                integerKey = shape.fields;
        }
        if (field.compare(NameFieldOf(table), Qt::CaseInsensitive) == 0)
            shape.nameField = shape.fields;
        // Names are stored lower-case so HasFields can look them up whatever case the schema used.
        fields.append(field.toLower());
        ++shape.fields;
    }
    // Only a single INTEGER PRIMARY KEY is the record number, stored as NULL.
    shape.keyField = primaryKeys == 1 ? integerKey : -1;
    return shape;
}

// The rowids that CopyTable actually put into the fresh file, against which the page scan's
// records are checked.
QSet<qint64> KeptNumbers(Handle &db, const QString &table)
{
    QSet<qint64> numbers;
    Statement rows{db.prepare(QStringLiteral("SELECT rowid FROM ") + QuoteName(table))};
    while (sqlite3_step(rows.s) == SQLITE_ROW)
        numbers.insert(sqlite3_column_int64(rows.s, 0));
    return numbers;
}

// What one table lost: the records found on its pages that were not kept, by number.
struct TableLoss {
    // The table's name as sqlite_master gives it, later matched without regard to case.
    QString name;
    QStringList fields;
    // A QMap, so LostText lists the losses in ascending record number.
    QMap<qint64, QString> lost;
};

// The numbers that `sql` gives (one per row, or a number and a second one).
QList<std::pair<qint64, qint64>> NumberPairs(Handle &db, const QString &sql)
{
    // A one-column query gives 0 as each row's second number.
    QList<std::pair<qint64, qint64>> rows;
    Statement statement{db.prepare(sql)};
    while (sqlite3_step(statement.s) == SQLITE_ROW)
        rows.append({sqlite3_column_int64(statement.s, 0),
                     sqlite3_column_count(statement.s) > 1 ? sqlite3_column_int64(statement.s, 1) : 0});
    return rows;
}

// Returns a pointer into `losses`, so the list must not grow while it is held.
TableLoss *LossOf(QList<TableLoss> &losses, const char *table)
{
    for (TableLoss &loss : losses) {
        if (loss.name.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
            return &loss;
    }
    return nullptr;
}

// A null loss (the table is missing) counts as lacking every field.
bool HasFields(const TableLoss *loss, std::initializer_list<const char *> fields)
{
    if (!loss)
        return false;
    return std::all_of(fields.begin(), fields.end(),
                       [&](const char *field) { return loss->fields.contains(QString::fromLatin1(field).toLower()); });
}

// Files the employees and vehicles whose company, and the vehicles whose employee,
// could not be read under new records of the numbers they refer to, so that every
// record saved shows on the screens. Those numbers are records lost too.
void FileOrphans(Handle &to, QList<TableLoss> &losses, QStringList &recovered)
{
    TableLoss *companies = LossOf(losses, "Company");
    TableLoss *employees = LossOf(losses, "Employee");
    TableLoss *vehicles = LossOf(losses, "Vehicle");
    // Filing is skipped entirely unless all three tables exist with the columns the SQL below
    // names.
    if (!HasFields(companies, {"CompanyNumber", "Name1"}) ||
        !HasFields(employees, {"CompanyNumber", "EmployeeNumber", "Name"}) ||
        !HasFields(vehicles, {"CompanyNumber", "EmployeeNumber"}))
        return;
    // n > 0 leaves out 0 and NULL. The subquery drops NULLs because NOT IN against a set holding a
    // NULL matches no row at all.
    const auto companyNumbers = NumberPairs(
        to, QStringLiteral("SELECT DISTINCT n FROM (SELECT CompanyNumber AS n FROM Employee UNION SELECT "
                           "CompanyNumber FROM Vehicle) WHERE n > 0 AND n NOT IN (SELECT CompanyNumber FROM Company "
                           "WHERE CompanyNumber IS NOT NULL) ORDER BY n"));
    // Companies are filed first, and they cover the numbers used by Vehicle too. So the company
    // each recovered employee gets below already exists unless it is 0 or less.
    for (const auto &row : companyNumbers) {
        const qint64 number = row.first;
        const QString name = QCoreApplication::translate("Database", "Recovered company %1").arg(number);
        // The number is written as digits and the name through SqlLiteral, so neither is taken as
        // SQL.
        if (!to.exec(QStringLiteral("INSERT INTO Company (CompanyNumber, Name1) VALUES (%1, %2)")
                         .arg(QString::number(number), SqlLiteral(Value(name)))))
            to.fail();
        // The number is added to the losses, keeping the name the page scan found for it if any;
        // otherwise it gets an empty name and is listed as "number N".
        companies->lost.insert(number, companies->lost.value(number));
        recovered.append(name);
    }
    // An employee referred to by several vehicles with different companies is filed under the
    // lowest company number among them.
    const auto employeeNumbers = NumberPairs(
        to, QStringLiteral("SELECT EmployeeNumber, min(CompanyNumber) FROM Vehicle WHERE EmployeeNumber > 0 AND "
                           "EmployeeNumber NOT IN (SELECT EmployeeNumber FROM Employee WHERE EmployeeNumber IS NOT "
                           "NULL) GROUP BY EmployeeNumber ORDER BY EmployeeNumber"));
    for (const auto &[number, company] : employeeNumbers) {
        const QString name = QCoreApplication::translate("Database", "Recovered employee %1").arg(number);
        if (!to.exec(QStringLiteral("INSERT INTO Employee (EmployeeNumber, CompanyNumber, Name) VALUES (%1, %2, %3)")
                         .arg(QString::number(number), QString::number(company), SqlLiteral(Value(name)))))
            to.fail();
        employees->lost.insert(number, employees->lost.value(number));
        recovered.append(name);
    }
}

// Turns each loss into text. For example, {3: "Acme", 7: ""} gives "Acme (number 3)" and "number
// 7".
QStringList LostText(const QMap<qint64, QString> &lost)
{
    QStringList texts;
    for (auto it = lost.cbegin(); it != lost.cend(); ++it) {
        const QString number = QCoreApplication::translate("Database", "number %1").arg(it.key());
        texts.append(it.value().isEmpty() ? number
                                          : QCoreApplication::translate("Database", "%1 (%2)").arg(it.value(), number));
    }
    return texts;
}

// Copies every readable record of `table`, keeping its record numbers. A damaged page
// ends an ordered read; the records past it are then looked up one number at a time
// until one can be read, and the ordered read goes on from there.
qint64 CopyTable(Handle &from, Handle &to, const QString &table)
{
    // Stays at the minimum when max(rowid) cannot be read or the table is empty, so the probe
    // reach below then comes from ProbeReach alone.
    qint64 highest = std::numeric_limits<qint64>::min();
    {
        Statement max{from.prepare(QStringLiteral("SELECT max(rowid) FROM ") + QuoteName(table))};
        if (sqlite3_step(max.s) == SQLITE_ROW && sqlite3_column_type(max.s, 0) != SQLITE_NULL)
            highest = sqlite3_column_int64(max.s, 0);
    }
    // Binding the last rowid copied lets the ordered read restart just past it after each probe.
    // The first bind, the minimum qint64, selects every row.
    Statement scan{
        from.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid").arg(QuoteName(table)))};
    Statement probe{from.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(QuoteName(table)))};
    // The count is known from the prepared statement before any step: the rowid plus each of the
    // table's columns.
    const int columns = sqlite3_column_count(scan.s);
    // The rowid is inserted explicitly, so the fresh table keeps the original record numbers.
    QStringList names{QStringLiteral("rowid")};
    QStringList places{QStringLiteral("?")};
    for (int i = 1; i < columns; ++i) {
        names.append(QuoteName(QString::fromUtf8(sqlite3_column_name(scan.s, i))));
        places.append(QStringLiteral("?"));
    }
    // OR IGNORE skips a row that clashes with one already in the fresh table instead of failing
    // the whole salvage.
    Statement insert{to.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                                    .arg(QuoteName(table), names.join(QLatin1Char(',')), places.join(QLatin1Char(','))))};
    qint64 copied = 0;
    // Copies the row the given statement is positioned on, column by column in the same order, and
    // returns its rowid.
    auto copyRow = [&](sqlite3_stmt *row) {
        for (int i = 0; i < columns; ++i)
            sqlite3_bind_value(insert.s, i + 1, sqlite3_column_value(row, i));
        if (sqlite3_step(insert.s) != SQLITE_DONE)
            to.fail();
        sqlite3_reset(insert.s);
        ++copied;
        return sqlite3_column_int64(row, 0);
    };

    // The last rowid copied, or the minimum qint64 when no row has been copied yet.
    qint64 after = std::numeric_limits<qint64>::min();
    for (;;) {
        sqlite3_reset(scan.s);
        sqlite3_bind_int64(scan.s, 1, after);
        int rc;
        while ((rc = sqlite3_step(scan.s)) == SQLITE_ROW)
            after = copyRow(scan.s);
        // SQLITE_DONE means the ordered read reached the end; any other code is taken as a damaged
        // page.
        if (rc == SQLITE_DONE)
            return copied;
        // A damaged page: look past it.
        const qint64 from_ = after == std::numeric_limits<qint64>::min() ? 0 : after;
        // Probes at least ProbeReach numbers past the last one copied, or up to the highest rowid
        // when that is farther. For example, after 500 with a highest of 520 it probes 501 to
        // 100500.
        const qint64 reach = std::max(highest, from_ + ProbeReach);
        bool found = false;
        // Record numbers are tried one at a time; the first one that reads is copied and becomes
        // the point the ordered read resumes from.
        for (qint64 number = from_ + 1; number <= reach && !found; ++number) {
            sqlite3_reset(probe.s);
            sqlite3_bind_int64(probe.s, 1, number);
            if (sqlite3_step(probe.s) == SQLITE_ROW) {
                after = copyRow(probe.s);
                found = true;
            }
        }
        // Resetting ends the probe's read of the damaged file before the ordered read restarts.
        sqlite3_reset(probe.s);
        // No readable record anywhere in the reach ends the copy with what has been gathered.
        if (!found)
            return copied;
    }
}

// Builds a fresh database at `fresh` from what can be read of `path`, and tells what
// each table kept and lost.
void Salvage(const QString &path, const QString &fresh, RepairOutcome &outcome)
{
    // The damaged file is only ever read; everything is written to the fresh file.
    Handle from(path, SQLITE_OPEN_READONLY);
    QList<SchemaEntry> schema;
    {
        // Objects without SQL, such as automatic indexes, are left to SQLite, and names starting
        // "sqlite_" are excluded; the escape makes the underscore literal rather than a wildcard.
        Statement list{from.prepare(QStringLiteral("SELECT type, name, sql, rootpage FROM sqlite_master WHERE sql IS "
                                                   "NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))};
        int rc;
        while ((rc = sqlite3_step(list.s)) == SQLITE_ROW)
            schema.append({Text(list.s, 0), Text(list.s, 1), Text(list.s, 2), quint32(sqlite3_column_int64(list.s, 3))});
        // An unreadable table list fails the whole salvage rather than rebuilding part of the
        // schema.
        if (rc != SQLITE_DONE)
            from.fail();
    }
    // A user_version that cannot be read leaves 0, which is what the fresh file gets.
    int version = 0;
    {
        Statement pragma{from.prepare(QStringLiteral("PRAGMA user_version"))};
        if (sqlite3_step(pragma.s) == SQLITE_ROW)
            version = sqlite3_column_int(pragma.s, 0);
    }
    Handle to(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The whole rebuild is one transaction, committed only at the very end.
    if (!to.exec(QStringLiteral("BEGIN")))
        to.fail();
    QList<TableLoss> losses;
    for (const SchemaEntry &entry : schema) {
        // Tables are created and filled first; indexes and the rest wait so that a failing index
        // does not stop the copy.
        if (entry.type != QLatin1String("table"))
            continue;
        if (!to.exec(entry.sql))
            to.fail();
        // Each table's count is added to the overall total and kept as that table's own entry.
        const qint64 kept = CopyTable(from, to, entry.name);
        outcome.recordsKept += kept;
        outcome.tables.append({entry.name, kept, {}});
        TableLoss loss{entry.name, {}, {}};
        // Passing loss.fields fills it with the table's field names as a side effect.
        const RecordShape shape = ShapeOf(to, entry.name, loss.fields);
        const QSet<qint64> keptNumbers = KeptNumbers(to, entry.name);
        // The raw page scan of the damaged file, matched against what the copy kept.
        const QHash<qint64, QString> onPages = ScanTablePages(path, entry.rootPage, shape);
        for (auto it = onPages.cbegin(); it != onPages.cend(); ++it) {
            if (!keptNumbers.contains(it.key()))
                loss.lost.insert(it.key(), it.value());
        }
        // Losses and outcome.tables are appended in the same loop, so index i names the same table
        // in both lists.
        losses.append(loss);
    }
    // Must run before LostText, because it adds the numbers it files to the losses.
    FileOrphans(to, losses, outcome.recovered);
    // Relies on the shared indexing of losses and outcome.tables.
    for (int i = 0; i < losses.size(); ++i)
        outcome.tables[i].lost = LostText(losses[i].lost);
    // Indexes and the rest last; one the salvaged records no longer satisfy is left out.
    for (const SchemaEntry &entry : schema) {
        // Each statement's result is ignored on purpose, so an object that fails is simply missing
        // from the fresh file.
        if (entry.type != QLatin1String("table"))
            to.exec(entry.sql);
    }
    // Restores the original user_version so the program sees the same schema edition.
    if (!to.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || !to.exec(QStringLiteral("COMMIT")))
        to.fail();
}

} // namespace

QString SalvageWorkFile(const QString &path)
{
    // The folder is the one of the absolute path, so a relative path still puts the work file
    // beside the database.
    return StripFileName(Value(QFileInfo(path).absoluteFilePath())) + QStringLiteral("/_REPAIR.MDB");
}

QString DamagedCopyFor(const QString &path)
{
    const QFileInfo info(path);
    // completeBaseName keeps every dot but the last. For example, "a.b.mdb" becomes
    // "a.b-damaged.mdb".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-damaged.") +
           info.suffix();
}

RepairOutcome RepairDatabaseFile(const QString &path)
{
    // Checks run from cheapest to costliest; each failure raises before the file is touched.
    if (!QFileInfo::exists(path))
        RaiseEngine(EngineError::FileNotFound, path);
    // The lock is held for the whole repair, through the rename, and released when `lock` goes out
    // of scope.
    FileLock lock(path);
    TakeWholeFile(lock, path);
    // A file that cannot be opened for reading fails here, before any SQLite call.
    if (!QFile(path).open(QIODevice::ReadOnly))
        RaiseEngine(EngineError::CannotOpenFile, path);
    if (!HasDatabaseHeader(path))
        RaiseEngine(EngineError::NotADatabase, path);
    QString check;
    // A check that throws is still an answer: its description counts as a failed result, so the
    // file is salvaged. A lock failure is passed on, because the file is in use rather than
    // damaged.
    try {
        check = IntegrityCheck(path);
    } catch (const Failure &failure) {
        if (IsLockFailure(failure.number))
            throw;
        check = failure.description;
    }
    RepairOutcome outcome;
    // A sound file gives the default outcome with damaged left false, and nothing is written.
    if (check == QLatin1String("ok"))
        return outcome;

    const QString fresh = SalvageWorkFile(path);
    // Clears any work file left by an earlier run before building a new one.
    RemoveDatabaseFile(fresh);
    try {
        Salvage(path, fresh, outcome);
        // The rebuilt file must pass its own check before it may take the original's place.
        if (IntegrityCheck(fresh) != QLatin1String("ok"))
            RaiseEngine(CannotRepair);
        outcome.damagedCopy = DamagedCopyFor(path);
        ReplaceDatabaseFile(fresh, path, outcome.damagedCopy);
    } catch (...) {
        // The work file is removed on any failure, and the original stays as it was.
        try {
            RemoveDatabaseFile(fresh);
        } catch (...) {
            // The first failure is the one to report.
        }
        // Rethrows the salvage's own failure, not any error from removing the work file.
        throw;
    }
    // Set only after the replacement succeeded.
    outcome.damaged = true;
    return outcome;
}
