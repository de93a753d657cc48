// Times the two database operations the program does at full size, each beside the
// same work done through the bare SQLite C API in the same run:
// - opening a dynaset over a 100,000-row Vehicle table (the keyset in order, the
//   exact count, the first record read);
// - rebuilding that table through TblSetup (create TEMP, copy by name with each value
//   converted to its new field, delete, rename, in one transaction), beside the same
//   rebuild written by hand as one INSERT ... SELECT with the conversions in SQL.
// Prints the median of several runs of each and the ratio engine / bare SQLite.
#include "BenchSupport.h"
#include "Database.h"
#include "DbState.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TableSql.h"
#include "TableStructure.h"
#include "TblSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int Rows = 100000;
constexpr int Runs = 5;

const char *DynasetSql = "SELECT * FROM Vehicle WHERE CompanyNumber = 1 AND EmployeeNumber = 1 "
                         "ORDER BY DateAvailable DESC, Description";

// Vehicle as an earlier edition had it (a shorter Description), filled with rows
// that all belong to one employee, so the dynaset holds every one of them.
void MakeOldVehicleFile(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    TblStruct(QStringLiteral("Vehicle"));
    QStringList columns;
    for (int i = 0; i < FieldArray.FldCount; ++i) {
        QString declared = DeclaredType(FieldArray.FldType[i], FieldArray.FldSize[i]);
        if (FieldArray.FldName[i] == QLatin1String("Description"))
            declared = QStringLiteral("TEXT(30)");
        if (FieldArray.FldName[i] == QLatin1String("VehicleNumber"))
            declared = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        columns.append(FieldArray.FldName[i] + QLatin1Char(' ') + declared);
    }
    Exec(db, QStringLiteral("CREATE TABLE Vehicle (") + columns.join(QStringLiteral(", ")) + QStringLiteral(");"));
    Exec(db,
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO Vehicle SELECT 1, 1, i, 'Vehicle ' || (i * 7919 % 100000), 'SN' || i, "
                        "date('2000-01-01', '+' || (i % 700) || ' days'), '0100-01-01', i % 2, 'C', i * 10000, 0, 0, "
                        "365, 365, i % 40000, 0, i % 5000, 0, 0, 0, 0, 0, 0, 0 FROM n;")
             .arg(Rows));
    sqlite3_close(db);
}

// Reads every page of the file once, untimed.
void WarmUp(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Exec(db, QStringLiteral("SELECT count(*), max(Description) FROM Vehicle"));
    sqlite3_close(db);
}

double EngineDynaset(const QString &path)
{
    AppDatabase = Database::Open(path);
    QElapsedTimer timer;
    timer.start();
    auto set =
        AppDb().OpenRecordset(QString::fromLatin1(DynasetSql), RecordsetType::Dynaset, RecordsetOption::SeeChanges);
    const qsizetype count = set->RecordCount();
    const Value first = set->field(QStringLiteral("Description"));
    const double ms = timer.nsecsElapsed() / 1e6;
    if (count != Rows || first.isNull())
        std::exit(1);
    set.reset();
    CloseAppDatabase();
    return ms;
}

double BareDynaset(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *keys = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Vehicle.rowid FROM Vehicle WHERE CompanyNumber = 1 AND EmployeeNumber = 1 "
                       "ORDER BY DateAvailable DESC, Description",
                       -1, &keys, nullptr);
    std::vector<sqlite3_int64> rowIds;
    while (sqlite3_step(keys) == SQLITE_ROW)
        rowIds.push_back(sqlite3_column_int64(keys, 0));
    sqlite3_finalize(keys);
    sqlite3_stmt *row = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Vehicle WHERE rowid = ?1", -1, &row, nullptr);
    sqlite3_bind_int64(row, 1, rowIds.front());
    sqlite3_step(row);
    const QString first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, 3)));
    sqlite3_finalize(row);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    if (rowIds.size() != std::size_t(Rows) || first.isEmpty())
        std::exit(1);
    return ms;
}

double EngineRebuild(const QString &path)
{
    AppDatabase = Database::Open(path);
    QElapsedTimer timer;
    timer.start();
    TblSetup(QStringLiteral("Vehicle"));
    const double ms = timer.nsecsElapsed() / 1e6;
    CloseAppDatabase();
    return ms;
}

// A field's value as the rebuilt table takes it, written out by hand in SQL: the
// stored value when it is of the field's kind and fits it, else the field's default.
QString Converted(int type, int size, const QString &name, bool key)
{
    const QString x = QLatin1Char('"') + name + QLatin1Char('"');
    const QString otherwise = key ? QStringLiteral("NULL") : QStringLiteral("0");
    auto when = [&](const QString &fits, const QString &value, const QString &fallback) {
        return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %2 THEN %3 ELSE %4 END")
            .arg(x, fits, value, fallback);
    };
    switch (type) {
    case FieldType::Text:
        return when(QStringLiteral("typeof(%1) = 'text' AND length(%1) <= %2").arg(x).arg(size), x,
                    QStringLiteral("''"));
    case FieldType::Integer:
        return when(QStringLiteral("typeof(%1) = 'integer' AND %1 BETWEEN -32768 AND 32767").arg(x), x, otherwise);
    case FieldType::Long:
        return when(QStringLiteral("typeof(%1) = 'integer' AND %1 BETWEEN -2147483648 AND 2147483647").arg(x), x,
                    otherwise);
    case FieldType::Currency: return when(QStringLiteral("typeof(%1) = 'integer'").arg(x), x, otherwise);
    case FieldType::Boolean:
        return when(QStringLiteral("typeof(%1) IN ('integer', 'real')").arg(x), x + QStringLiteral(" <> 0"), otherwise);
    case FieldType::Date:
        return when(QStringLiteral("typeof(%1) = 'text' AND date(%1) IS %1").arg(x), x, QStringLiteral("NULL"));
    default: return x;
    }
}

// The rebuild done by hand: TEMP made, every record copied with each value converted
// to its field in one INSERT ... SELECT, the old table dropped and TEMP renamed, in one
// transaction. A key held twice fails the INSERT, as the program's rebuild does.
double BareRebuild(const QString &path, const QString &createTemp)
{
    TblStruct(QStringLiteral("Vehicle"));
    QStringList names;
    QStringList values;
    for (int i = 0; i < FieldArray.FldCount; ++i) {
        names.append(FieldArray.FldName[i]);
        values.append(Converted(FieldArray.FldType[i], FieldArray.FldSize[i], FieldArray.FldName[i],
                                FieldArray.FldName[i] == QLatin1String("VehicleNumber")));
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QElapsedTimer timer;
    timer.start();
    Exec(db, QStringLiteral("BEGIN IMMEDIATE; DROP TABLE IF EXISTS TEMP; ") + createTemp +
                 QStringLiteral("; INSERT INTO TEMP (%1) SELECT %2 FROM Vehicle; DROP TABLE Vehicle; "
                                "ALTER TABLE TEMP RENAME TO Vehicle; COMMIT;")
                     .arg(names.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return ms;
}

QString CreateTempSql()
{
    TblStruct(QStringLiteral("Vehicle"));
    TableDef temp{QStringLiteral("TEMP"), {}};
    for (int i = 0; i < FieldArray.FldCount; ++i) {
        FieldDef f;
        f.name = FieldArray.FldName[i];
        f.type = FieldArray.FldType[i];
        f.size = FieldArray.FldSize[i];
        if (f.type == FieldType::Text)
            f.defaultValue = Value(QString());
        else if (f.type == FieldType::Boolean)
            f.defaultValue = Value(false);
        else if (f.type != FieldType::Date)
            f.defaultValue = Value(0);
        if (f.name == QLatin1String("VehicleNumber"))
            f.attributes = FieldAutoIncrement;
        temp.fields.append(f);
    }
    return CreateTableSql(temp);
}

void Report(const char *what, double engine, double bare, const char *aim)
{
    std::printf("%-32s engine %8.1f ms   bare SQLite %8.1f ms   ratio %.2f (aim %s)\n", what, engine, bare,
                engine / bare, aim);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    InitProgramState();
    ScriptedPrompts prompts; // any box here would be a failure of the benchmark itself

    const QString oldFile = dir.filePath(QStringLiteral("old.mdb"));
    MakeOldVehicleFile(oldFile);
    const QString work = dir.filePath(QStringLiteral("work.mdb"));
    const QString createTemp = CreateTempSql();

    // Each run starts from a fresh copy that has been read once, and the two sides take
    // turns at going first, so neither pays alone for a cold cache.
    std::vector<double> engineRebuild, bareRebuild, engineDynaset, bareDynaset;
    QString engineRows, bareRows;
    auto freshCopy = [&] {
        QFile::remove(work);
        QFile::copy(oldFile, work);
        WarmUp(work);
    };
    for (int run = 0; run < Runs; ++run) {
        const bool engineFirst = run % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            freshCopy();
            if ((side == 0) == engineFirst) {
                engineRebuild.push_back(EngineRebuild(work));
                engineRows = TableDigest(work, QStringLiteral("Vehicle"));
            } else {
                bareRebuild.push_back(BareRebuild(work, createTemp));
                bareRows = TableDigest(work, QStringLiteral("Vehicle"));
            }
        }
        WarmUp(work);
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst)
                engineDynaset.push_back(EngineDynaset(work));
            else
                bareDynaset.push_back(BareDynaset(work));
        }
    }
    if (engineRows != bareRows) {
        std::fprintf(stderr, "the bare rebuild wrote other rows:\n  engine %s\n  bare   %s\n", qPrintable(engineRows),
                     qPrintable(bareRows));
        return 1;
    }
    std::printf("Vehicle table of %d rows, median of %d interleaved runs (same rows: %s)\n", Rows, Runs,
                qPrintable(engineRows));
    Report("dynaset open (keyset + count)", Median(engineDynaset), Median(bareDynaset), "-");
    Report("rebuild through TblSetup", Median(engineRebuild), Median(bareRebuild), "1.2");
    return prompts.shown.isEmpty() ? 0 : 1;
}
