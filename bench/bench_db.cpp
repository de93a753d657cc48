// Times the two database operations the program does at full size, each beside the
// same work done through the bare SQLite C API in the same run:
// - opening a dynaset over a 100,000-row Vehicle table (the keyset in order, the
//   exact count, the first record read);
// - rebuilding that table through TblSetup (create TEMP, copy by name, delete, rename,
//   in one transaction).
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

double BareRebuild(const QString &path, const QString &createTemp)
{
    TblStruct(QStringLiteral("Vehicle"));
    QStringList names;
    for (int i = 0; i < FieldArray.FldCount; ++i)
        names.append(FieldArray.FldName[i]);
    const QString list = names.join(QLatin1Char(','));
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QElapsedTimer timer;
    timer.start();
    Exec(db, QStringLiteral("BEGIN; DROP TABLE IF EXISTS TEMP; ") + createTemp +
                 QStringLiteral("; INSERT INTO TEMP (%1) SELECT %1 FROM Vehicle; DROP TABLE Vehicle; "
                                "ALTER TABLE TEMP RENAME TO Vehicle; COMMIT;")
                     .arg(list));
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

void Report(const char *what, double engine, double bare)
{
    std::printf("%-32s engine %8.1f ms   bare SQLite %8.1f ms   ratio %.2f\n", what, engine, bare, engine / bare);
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
    auto freshCopy = [&] {
        QFile::remove(work);
        QFile::copy(oldFile, work);
        WarmUp(work);
    };
    for (int run = 0; run < Runs; ++run) {
        const bool engineFirst = run % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            freshCopy();
            if ((side == 0) == engineFirst)
                engineRebuild.push_back(EngineRebuild(work));
            else
                bareRebuild.push_back(BareRebuild(work, createTemp));
        }
        WarmUp(work);
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst)
                engineDynaset.push_back(EngineDynaset(work));
            else
                bareDynaset.push_back(BareDynaset(work));
        }
    }
    std::printf("Vehicle table of %d rows, median of %d runs\n", Rows, Runs);
    Report("dynaset open (keyset + count)", Median(engineDynaset), Median(bareDynaset));
    Report("rebuild through TblSetup", Median(engineRebuild), Median(bareRebuild));
    return prompts.shown.isEmpty() ? 0 : 1;
}
