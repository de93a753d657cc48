// Times tolvane-report, the real executable, writing every company report it offers
// for a bureau's database of 200 companies with 10,000 employees and 20,000 vehicles
// (50 employees with two owned cars each per company, one employee in seven in
// Quebec): once to PDF and once to CSV, one file per company and report. Prints the
// median of three runs of each, and the files and bytes written.
#include "BenchSupport.h"
#include "Database.h"
#include "DbState.h"
#include "TblSetup.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int Companies = 200;
constexpr int EmployeesEach = 50;
constexpr int Runs = 3;

void MakeBureau(const QString &path)
{
    AppDatabase = Database::Create(path);
    TableNames = QStringList{QStringLiteral("Company"), QStringLiteral("Employee"), QStringLiteral("Vehicle")};
    TblSetupAll();
    Database &db = AppDb();
    db.BeginTrans();
    for (int c = 1; c <= Companies; ++c) {
        db.Execute(QStringLiteral("INSERT INTO Company (Name1, Name2, Prov) VALUES (?, '', 'ON')"),
                   {Value(QStringLiteral("Client %1 Ltd").arg(c, 3, 10, QLatin1Char('0')))});
        for (int e = 0; e < EmployeesEach; ++e) {
            db.Execute(
                QStringLiteral(
                    "INSERT INTO Employee (CompanyNumber, Name, FileNumber, Prov, Department, "
                    "PayPeriods, PayPeriodsToDateCur, PayPeriodsToDatePlan) VALUES (?, ?, ?, ?, 'SALES', 26, 10, 0)"),
                {Value(c), Value(QStringLiteral("EMPLOYEE %1").arg(e, 3, 10, QLatin1Char('0'))),
                 Value(QStringLiteral("F%1").arg(e)), Value(e % 7 == 0 ? QStringLiteral("QC") : QStringLiteral("ON"))});
        }
    }
    db.Execute(QStringLiteral(
        "INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, Description, DateAvailable, DateReturned, Leased, "
        "CostType, Cost, PST, GST, DaysAvailableCur, DaysAvailablePlan, TotalKmCur, TotalKmPlan, PersonalKmCur, "
        "PersonalKmPlan, SBCReimbCur, SBCReimbPlan, OpCostReimbCur, OpCostReimbPlan, ActualCostCur, ActualCostPlan) "
        "SELECT CompanyNumber, EmployeeNumber, 'Car', '2001-01-01', '0100-01-01', 0, 'C', "
        "(10000 + EmployeeNumber % 50 * 500) * 10000, 8000000, 7000000, 365, 365, 30000, 30000, 20000, 20000, "
        "0, 0, 0, 0, 0, 0 FROM Employee, (SELECT 1 UNION ALL SELECT 2)"));
    db.CommitTrans();
    CloseAppDatabase();
}

struct Written {
    int files = 0;
    qint64 bytes = 0;
};

Written Count(const QString &folder)
{
    Written written;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        ++written.files;
        written.bytes += it.fileInfo().size();
    }
    return written;
}

// One run of the command; ends the benchmark when the command fails.
double TimeCommand(const QString &database, const QString &format, const QString &folder)
{
    QDir(folder).removeRecursively();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(TOLVANE_REPORT_EXE),
                  {QStringLiteral("--database"), database, QStringLiteral("--company"), QStringLiteral("all"),
                   QStringLiteral("--report"), QStringLiteral("all"), QStringLiteral("--format"), format,
                   QStringLiteral("--output"), folder});
    process.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "tolvane-report ended with %d\n", process.exitCode());
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Tlv2001.mdb"));
    MakeBureau(database);
    std::printf("tolvane-report --company all --report all: %d companies, %d employees, %d vehicles, median of %d\n",
                Companies, Companies * EmployeesEach, Companies * EmployeesEach * 2, Runs);
    for (const QString &format : {QStringLiteral("pdf"), QStringLiteral("csv")}) {
        const QString folder = dir.filePath(format);
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run)
            times.push_back(TimeCommand(database, format, folder));
        const Written written = Count(folder);
        std::printf("  %s: %8.1f ms   %d files, %lld bytes\n", qPrintable(format), Median(times), written.files,
                    static_cast<long long>(written.bytes));
    }
    return 0;
}
