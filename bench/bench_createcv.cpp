// Times the rebuild of the report work table (CreateCV) for a company of 1,000, 10,000
// and 50,000 employees with two vehicles each, once copying the vehicles and once
// combining them, and prints the time per employee of each size and how that figure at
// 50,000 compares with 1,000: a rebuild that grows in proportion to the employees keeps
// it level.
#include "BenchSupport.h"
#include "Database.h"
#include "DbState.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "ReportWorkTable.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Fewer runs of the largest company keep the whole benchmark short.
int RunsFor(int employees)
{
    return employees > 10000 ? 3 : 5;
}

// One company; every employee has an owned car for the first half of 2001 and another
// for the second half, so combining has two vehicles to pool for each.
void MakeCompany(const QString &path, int employees)
{
    CloseAppDatabase();
    AppDatabase = Database::Create(path);
    TblSetupAll();
    Database &db = AppDb();
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO Company (Name1) VALUES ('Bench')"));
    for (int e = 1; e <= employees; ++e) {
        db.ExecuteRepeated(QStringLiteral("INSERT INTO Employee (CompanyNumber, Name, Prov) VALUES (1, ?1, 'ON')"),
                   {Value(QStringLiteral("Employee %1").arg(e, 6, 10, QLatin1Char('0')))});
        for (int half = 0; half < 2; ++half) {
            db.ExecuteRepeated(QStringLiteral("INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, Description, "
                                              "DateAvailable, DateReturned, CostType, Cost, DaysAvailableCur, "
                                              "TotalKmCur, PersonalKmCur) VALUES (1, ?1, ?2, ?3, ?4, 'C', ?5, ?6, "
                                              "10000, 4000)"),
                       {Value(e), Value(QStringLiteral("Car %1").arg(half)),
                        Value(half == 0 ? QDate(2001, 1, 1) : QDate(2001, 7, 1)),
                        Value(half == 0 ? QDate(2001, 6, 30) : NoDate()), Value(Currency::fromInt(20000 + 1000 * half)),
                        Value(std::int16_t(half == 0 ? 181 : 184))});
        }
    }
    db.CommitTrans();
}

double TimeRebuild(bool combined, int runs)
{
    ReportChoices choices;
    choices.combined = combined;
    ReportCompany company;
    company.companyNumber = 1;
    company.aveCostCurr = Currency::fromInt(25000);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        CreateCV(AppDb(), choices, company);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    InitProgramState();
    SetConstants();
    ScriptedPrompts prompts; // any box here would be a failure of the benchmark itself

    std::printf("CreateCV, two vehicles per employee, median of 5 runs (3 at 50,000)\n");
    std::printf("%10s %10s %12s %14s %12s %14s\n", "employees", "rows", "copy ms", "copy us/empl", "combine ms",
                "combine us/empl");
    double first[2] = {}, last[2] = {};
    for (const int employees : {1000, 10000, 50000}) {
        MakeCompany(dir.filePath(QStringLiteral("bench%1.mdb").arg(employees)), employees);
        const double copy = TimeRebuild(false, RunsFor(employees));
        const qsizetype rows =
            AppDb().OpenRecordset(QStringLiteral("SELECT * FROM CVehicle"), RecordsetType::Snapshot)->RecordCount();
        const double combine = TimeRebuild(true, RunsFor(employees));
        std::printf("%10d %10lld %12.1f %14.1f %12.1f %14.1f\n", employees, static_cast<long long>(rows), copy,
                    copy * 1000.0 / employees, combine, combine * 1000.0 / employees);
        double *figures = employees == 1000 ? first : last;
        figures[0] = copy * 1000.0 / employees;
        figures[1] = combine * 1000.0 / employees;
    }
    std::printf("  time per employee at 50,000 over 1,000: copy %.2f, combine %.2f\n", last[0] / first[0],
                last[1] / first[1]);
    CloseAppDatabase();
    return prompts.shown.isEmpty() ? 0 : 1;
}
