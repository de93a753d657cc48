// Times tolvane-report, the real executable, writing every company report it offers
// for a bureau's database of 200 companies with 10,000 employees and 20,000 vehicles
// (50 employees with two owned cars each per company, one employee in seven in
// Quebec), to CSV and to PDF, one file per company and report, beside a bare baseline
// doing the same work:
// - CSV: one SELECT per company on a bare SQLite connection, the benefit formulas and
//   the rows written out (BareReportCsv.h); every file must have the program's bytes.
// - PDF: the same pages, rules and texts measured and painted straight into a
//   QPdfWriter per file (BarePdf.h); every file must have the program's page count.
// Prints the medians of three runs of each and their ratio. Both write into a memory
// file system where there is one, so that waiting for the disk weighs on neither.
#include "BarePdf.h"
#include "BareReportCsv.h"
#include "BenchSupport.h"
#include "CliOptions.h"
#include "CliReportTable.h"
#include "CompanyChoice.h"
#include "Database.h"
#include "Functions.h"
#include "DbState.h"
#include "OutputNames.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "RecordingSurface.h"
#include "ReportValues.h"
#include "ReportWriter.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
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

QStringList FilesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names;
}

qint64 BytesIn(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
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

double TimeBare(const std::function<void(const QString &)> &work, const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QElapsedTimer timer;
    timer.start();
    work(folder);
    return timer.nsecsElapsed() / 1e6;
}

// The pages of every company report as the program draws them, by file name: drawn on
// the recording surface from the same selections as the command's.
QHash<QString, QList<PrintedPage>> RecordPages(const QString &database)
{
    QHash<QString, QList<PrintedPage>> files;
    AppDatabase = Database::OpenReadOnly(database);
    CliOptions options;
    for (const int number : ChooseCompanies(AppDb(), QStringLiteral("all")).numbers) {
        const auto companyRow = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Company WHERE CompanyNumber=?"),
                                                      RecordsetType::Snapshot, 0, {Value(number)});
        companyRow->MoveFirst();
        const ReportCompany company = ReportCompanyOf(*companyRow);
        const QString name = CStrX(companyRow->field(QStringLiteral("Name1")));
        for (const QString &reportName : CompanyReportNames()) {
            const CliReport &report = *FindCliReport(reportName);
            const ReportChoices choices = ChoicesFor(options, report);
            std::int16_t notCombined = 0;
            auto rows = SelectReportRows(choices, company, report.quebecOnly, notCombined);
            if (!rows || rows->RecordCount() == 0)
                continue;
            RecordingSurface surface;
            report.draw(surface, *rows, choices, company);
            files.insert(ReportFileName(number, name, reportName, 2001, OutputFormat::Pdf), surface.pages());
        }
    }
    CloseAppDatabase();
    return files;
}

void Report(const char *format, const std::vector<double> &program, const std::vector<double> &bare,
            const QString &folder, const QString &check)
{
    const double p = Median(program), b = Median(bare);
    std::printf("  %s: program %8.1f ms   bare %8.1f ms   ratio %.2f   %lld files, %lld bytes; %s\n", format, p, b,
                p / b, static_cast<long long>(FilesIn(folder).size()), static_cast<long long>(BytesIn(folder)),
                qPrintable(check));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // In memory when the system has a memory file system: both sides then write their
    // files without waiting for a disk, so that the figures compare their own work.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tolvane-bench-XXXXXX")
                                                                 : QDir::tempPath() + QStringLiteral("/tolvane-bench-XXXXXX"));
    // "--keep": the database and the files of the last runs stay, for comparing them
    // with another build's.
    dir.setAutoRemove(!QCoreApplication::arguments().contains(QStringLiteral("--keep")));
    if (!dir.autoRemove())
        std::printf("kept in %s\n", qPrintable(dir.path()));
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    // The rate file beside the program, as tolvane-report reads it.
    qputenv("TOLVANE_HOME", QFileInfo(QStringLiteral(TOLVANE_REPORT_EXE)).absolutePath().toUtf8());
    InitProgramState();
    ProvSetup();
    LoadPerKmRates();
    ScriptedPrompts prompts;
    const QString database = dir.filePath(QStringLiteral("Tlv2001.mdb"));
    MakeBureau(database);
    std::printf("tolvane-report --company all --report all: %d companies, %d employees, %d vehicles, median of %d\n",
                Companies, Companies * EmployeesEach, Companies * EmployeesEach * 2, Runs);
    int status = 0;

    {
        const QString folder = dir.filePath(QStringLiteral("csv"));
        const QString bareFolder = dir.filePath(QStringLiteral("csv-bare"));
        std::vector<double> program, bare;
        for (int run = 0; run < Runs; ++run) {
            program.push_back(TimeCommand(database, QStringLiteral("csv"), folder));
            bare.push_back(TimeBare([&](const QString &out) { bare::WriteAllCsv(database, out); }, bareFolder));
        }
        int differing = 0;
        const QStringList names = FilesIn(folder);
        for (const QString &name : names) {
            const QList<QByteArray> mine = Contents(QDir(folder).filePath(name)).split('\n');
            const QList<QByteArray> theirs = Contents(QDir(bareFolder).filePath(name)).split('\n');
            if (mine == theirs)
                continue;
            if (differing++ == 0) {
                for (qsizetype line = 0; line < std::max(mine.size(), theirs.size()); ++line) {
                    if (mine.value(line) != theirs.value(line)) {
                        std::fprintf(stderr, "%s line %lld:\n  program %s\n  bare    %s\n", qPrintable(name),
                                     static_cast<long long>(line + 1), mine.value(line).constData(),
                                     theirs.value(line).constData());
                        break;
                    }
                }
            }
        }
        const bool same = differing == 0 && names == FilesIn(bareFolder);
        Report("csv", program, bare, folder,
               same ? QStringLiteral("the bare files have the same bytes")
                    : QStringLiteral("%1 files DIFFER from the bare ones").arg(differing));
        status |= same ? 0 : 1;
    }

    {
        const QString folder = dir.filePath(QStringLiteral("pdf"));
        const QString bareFolder = dir.filePath(QStringLiteral("pdf-bare"));
        const QHash<QString, QList<PrintedPage>> pages = RecordPages(database);
        std::vector<double> program, bare;
        double measured = 0;
        for (int run = 0; run < Runs; ++run) {
            program.push_back(TimeCommand(database, QStringLiteral("pdf"), folder));
            bare.push_back(TimeBare(
                [&](const QString &out) {
                    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
                        measured += bare::DrawPdf(it.value(), QDir(out).filePath(it.key()));
                },
                bareFolder));
        }
        int differing = 0;
        const QStringList names = FilesIn(folder);
        for (const QString &name : names) {
            differing += bare::PdfPageCount(Contents(QDir(folder).filePath(name))) !=
                         bare::PdfPageCount(Contents(QDir(bareFolder).filePath(name)));
        }
        const bool same = differing == 0 && names == FilesIn(bareFolder) && measured > 0;
        Report("pdf", program, bare, folder,
               same ? QStringLiteral("the bare files have the same pages")
                    : QStringLiteral("%1 files DIFFER in pages from the bare ones").arg(differing));
        status |= same ? 0 : 1;
    }
    return status | (prompts.shown.isEmpty() ? 0 : 1);
}
