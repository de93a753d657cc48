#include "ReportCommand.h"

#include "AppInfo.h"
#include "CliOptions.h"
#include "CliProgress.h"
#include "CliPrompts.h"
#include "CliReportTable.h"
#include "CompanyChoice.h"
#include "Connection.h"
#include "DamageCheck.h"
#include "DatabaseLocation.h"
#include "DatabaseTrouble.h"
#include "DbState.h"
#include "EngineError.h"
#include "PrinterSurface.h"
#include "ProgramState.h"
#include "ReportDestination.h"
#include "ReportValues.h"
#include "ReportWriter.h"
#include "RunMessages.h"
#include "TblSetup.h"
#include "FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

const QString NothingMatchedMessage =
    QStringLiteral("No employees with vehicles match the criteria you have selected.");

// Opens the database for reading and checks that every page of it can be read and
// that its tables have the structure this program reads; else a one-line message that
// names it as `shown`.
QString OpenForReading(const QString &path, const QString &shown)
{
    const bool server = IsServerLocation(path);
    if (!server && !QFileInfo(path).isFile())
        return QStringLiteral("no database at ") + shown;
    try {
        AppDatabase = Database::OpenReadOnly(path);
        if (!server && QuickCheck(AppDb()) != QLatin1String("ok"))
            RaiseEngine(EngineError::NotADatabase, shown);
        for (const QString &table :
             {QStringLiteral("Company"), QStringLiteral("Employee"), QStringLiteral("Vehicle")}) {
            if (!TableIsCurrent(AppDb(), table))
                return QStringLiteral("the database ") + shown +
                       QStringLiteral(" is not up to date; open it once in Tolvane, which brings it up to date");
        }
    } catch (const Failure &failure) {
        CloseAppDatabase();
        return DatabaseFailureMessage(shown, failure);
    }
    return QString();
}

struct Plan {
    QList<int> companies;
    int employeeNumber = -9999;
    QList<const CliReport *> reports;
};

// Everything the options name, checked against the database; else a message.
QString MakePlan(const CliOptions &options, Plan &plan)
{
    const CompanyChoice company = ChooseCompanies(AppDb(), options.company);
    if (!company.error.isEmpty())
        return company.error;
    plan.companies = company.numbers;
    if (!options.employee.isEmpty()) {
        const EmployeeChoice employee = ChooseEmployee(AppDb(), plan.companies.value(0), options.employee);
        if (!employee.error.isEmpty())
            return employee.error;
        plan.employeeNumber = employee.number;
    }
    for (const QString &name : options.reports) {
        const CliReport *report = FindCliReport(name);
        if (!options.employee.isEmpty() && report->companyReport)
            return QStringLiteral("--employee goes with the detail, entry-form and election reports, not ") + name;
        if (!report->available())
            return QStringLiteral("report not available: ") + name;
        plan.reports.append(report);
    }
    return QString();
}

struct Outcome {
    int written = 0;
    bool failed = false;
    // A file could not be written, or the database could not be read: the run stops.
    bool stopped = false;
    // The message of a report whose selection had rows but no page for them.
    QString noPages;
    bool toldSortedByCost = false;
};

// The report screen's notices about a selection with rows, as lines on standard error
// that do not fail the run: the sort by vehicle cost, once a run, and the employees
// whose vehicles could not be combined, once a company.
void TellNotices(const ReportChoices &choices, const Recordset &rows, std::int16_t notCombined, const QString &company,
                 bool &toldNotCombined, Outcome &outcome)
{
    if (choices.sort == ReportSort::Cost && !outcome.toldSortedByCost) {
        CliError(SortedByCostMessage());
        outcome.toldSortedByCost = true;
    }
    if (choices.combined && notCombined > 0 && !toldNotCombined) {
        CliError(company + QStringLiteral(": ") + NotCombinedMessage(rows.RecordCount(), notCombined));
        toldNotCombined = true;
    }
}

// Writes the company's reports. One selection serves every company report, and a
// second the Quebec report, as in the report screen's run; an employee report has its
// own. A report without rows, or without pages for its rows, writes nothing.
void WriteCompany(const CliOptions &options, const Plan &plan, int number, const ReportDestination &destination,
                  CliProgress &progress, const CliPrompts &prompts, PrinterSurface &pdf, Outcome &outcome)
{
    // The company's own row: the command positions no program-wide record set.
    const auto companyRow = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Company WHERE CompanyNumber=?"),
                                                  RecordsetType::Snapshot, 0, {Value(number)});
    companyRow->MoveFirst();
    ReportCompany company = ReportCompanyOf(*companyRow);
    company.currentEmployeeNumber = plan.employeeNumber;
    const QString name = FieldText(company.name1);
    constexpr int CompanyRows = 0, QuebecRows = 1, EmployeeRows = 2;
    std::unique_ptr<Recordset> selections[3];
    bool selected[3] = {false, false, false};
    bool toldNotCombined = false;
    // The selection whose choices the work table was last rebuilt for: the Quebec rows
    // are then a part of the company's rows, taken without a second rebuild.
    int workTable = -1;
    for (const CliReport *report : std::as_const(plan.reports)) {
        progress.Step(name + QLatin1Char(' ') + report->name);
        const ReportChoices choices = ChoicesFor(options, *report);
        const int which = report->pageCount ? EmployeeRows : report->quebecOnly ? QuebecRows : CompanyRows;
        std::int16_t notCombined = 0;
        const bool select = which == EmployeeRows || !selected[which];
        if (select) {
            const bool again = which == QuebecRows && workTable == CompanyRows && selections[CompanyRows];
            selections[which] = again ? SelectQuebecRowsAgain(choices, company)
                                      : SelectReportRows(choices, company, report->quebecOnly, notCombined);
            if (!again)
                workTable = which;
            selected[which] = true;
            outcome.failed = outcome.failed || !selections[which];
        }
        if (prompts.unreadable()) {
            outcome.stopped = true;
            return;
        }
        Recordset *rows = selections[which].get();
        if (!rows || rows->RecordCount() == 0)
            continue;
        if (select)
            TellNotices(choices, *rows, notCombined, name, toldNotCombined, outcome);
        if (report->pageCount && report->pageCount(*rows, choices, company) == 0) {
            outcome.noPages = report->noPages;
            continue;
        }
        const QString file = destination.PathFor(number, name, report->name);
        const WriteResult result =
            WriteReportFile(*report, *rows, choices, company, name, options.format, options.bom, file, prompts, pdf);
        if (result == WriteResult::Written)
            ++outcome.written;
        else
            outcome.failed = true;
        if (result == WriteResult::NotSaved || prompts.unreadable()) {
            outcome.stopped = true;
            return;
        }
    }
}

// Writes the reports of every company of the plan until a file cannot be written or
// the database cannot be read.
void WriteCompanies(const CliOptions &options, const Plan &plan, const ReportDestination &destination,
                    const CliPrompts &prompts, Outcome &outcome)
{
    CliProgress progress(int(plan.companies.size() * plan.reports.size()));
    // One PDF writer for every file of the run.
    const std::unique_ptr<PrinterSurface> pdf = PrinterSurface::ForPdf(QString());
    for (int number : std::as_const(plan.companies)) {
        WriteCompany(options, plan, number, destination, progress, prompts, *pdf, outcome);
        if (outcome.stopped)
            return;
    }
}

// Writes the reports of this year's database at `path`; its messages name the
// database as `shown` (a server's location without its password).
int Run(const CliOptions &options, const QString &path, const QString &shown, const CliPrompts &prompts)
{
    QString error = OpenForReading(path, shown);
    Plan plan;
    Outcome outcome;
    try {
        if (error.isEmpty())
            error = MakePlan(options, plan);
        const bool oneFile =
            options.company.compare(QLatin1String("all"), Qt::CaseInsensitive) != 0 && plan.reports.size() == 1;
        ReportDestination destination(options, oneFile);
        if (error.isEmpty())
            error = destination.Prepare();
        if (!error.isEmpty()) {
            CliError(error);
            return CliExit::Refused;
        }
        WriteCompanies(options, plan, destination, prompts, outcome);
    } catch (const Failure &failure) {
        // A failure no report caught: reading the companies or employees the options name.
        CliError(DatabaseFailureMessage(shown, failure));
        return IsUnreadableDatabase(failure) || outcome.written == 0 ? CliExit::Refused : CliExit::Failed;
    }
    if (prompts.unreadable()) {
        CliError(UnreadableMessage(shown, *prompts.unreadable()));
        return CliExit::Refused;
    }
    if (outcome.failed)
        return CliExit::Failed;
    if (outcome.written > 0)
        return CliExit::Written;
    CliError(outcome.noPages.isEmpty() ? NothingMatchedMessage : outcome.noPages);
    return CliExit::NothingMatched;
}

} // namespace

int RunReportCommand(const QStringList &arguments, const CliPrompts &prompts)
{
    const ParsedOptions parsed = ParseCliOptions(arguments);
    if (!parsed.error.isEmpty()) {
        CliError(parsed.error);
        return CliExit::Refused;
    }
    if (parsed.options.help) {
        std::fputs(CliHelpText().toLocal8Bit().constData(), stdout);
        return CliExit::Written;
    }
    if (parsed.options.version) {
        std::printf("tolvane-report %s\n", AppRevision().toLocal8Bit().constData());
        return CliExit::Written;
    }
    const CliOptions &options = parsed.options;
    // --database, else TOLVANE_DATABASE, else this year's file in the data folder.
    const QString named = options.database.isEmpty() ? EnvironmentDatabaseLocation() : options.database;
    if (const std::optional<ServerLocation> server = ServerLocation::Parse(named)) {
        const int status = Run(options, server->toString(), server->shown(), prompts);
        CloseAppDatabase();
        return status;
    }
    const QString path =
        named.isEmpty() ? ProgramFile(QStringLiteral("Tlv2001.mdb")) : QFileInfo(named).absoluteFilePath();
    // The lock file tells other programs that the database is open; one this run made
    // goes with it, so that the run leaves nothing behind.
    const bool lockFileWasThere = QFileInfo::exists(FileLock::FileFor(path));
    const int status = Run(options, path, path, prompts);
    CloseAppDatabase();
    if (!lockFileWasThere)
        FileLock::RemoveIfUnused(path);
    return status;
}
