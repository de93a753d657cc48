// Times the rebuild of the report work table (CreateCV) for a company of 1,000 and of
// 10,000 employees with two vehicles each, once copying the vehicles and once combining
// them, and prints the time per employee of each size: a rebuild that grows in
// proportion to the employees keeps that figure level.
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

constexpr int Runs = 5;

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
        db.Execute(QStringLiteral("INSERT INTO Employee (CompanyNumber, Name, Prov) VALUES (1, ?, 'ON')"),
                   {Value(QStringLiteral("Employee %1").arg(e, 6, 10, QLatin1Char('0')))});
        for (int half = 0; half < 2; ++half) {
            db.Execute(QStringLiteral("INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, Description, "
                                      "DateAvailable, DateReturned, CostType, Cost, DaysAvailableCur, TotalKmCur, "
                                      "PersonalKmCur) VALUES (1, ?, ?, ?, ?, 'C', ?, ?, 10000, 4000)"),
                       {Value(e), Value(QStringLiteral("Car %1").arg(half)),
                        Value(half == 0 ? QDate(2001, 1, 1) : QDate(2001, 7, 1)),
                        Value(half == 0 ? QDate(2001, 6, 30) : NoDate()), Value(Currency::fromInt(20000 + 1000 * half)),
                        Value(std::int16_t(half == 0 ? 181 : 184))});
        }
    }
    db.CommitTrans();
}

double TimeRebuild(bool combined)
{
    ReportChoices choices;
    choices.combined = combined;
    ReportCompany company;
    company.companyNumber = 1;
    company.aveCostCurr = Currency::fromInt(25000);
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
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

    std::printf("CreateCV, two vehicles per employee, median of %d runs\n", Runs);
    std::printf("%10s %10s %12s %14s %12s %14s\n", "employees", "rows", "copy ms", "copy us/empl", "combine ms",
                "combine us/empl");
    for (const int employees : {1000, 10000}) {
        MakeCompany(dir.filePath(QStringLiteral("bench%1.mdb").arg(employees)), employees);
        const double copy = TimeRebuild(false);
        const qsizetype rows =
            AppDb().OpenRecordset(QStringLiteral("SELECT * FROM CVehicle"), RecordsetType::Snapshot)->RecordCount();
        const double combine = TimeRebuild(true);
        std::printf("%10d %10lld %12.1f %14.1f %12.1f %14.1f\n", employees, static_cast<long long>(rows), copy,
                    copy * 1000.0 / employees, combine, combine * 1000.0 / employees);
    }
    CloseAppDatabase();
    return prompts.shown.isEmpty() ? 0 : 1;
}
