#include "ReportCommand.h"

#include "AppInfo.h"
#include "CliOptions.h"
#include "CliPrompts.h"
#include "CliReportTable.h"
#include "CompanyChoice.h"
#include "DbState.h"
#include "EngineError.h"
#include "OutputNames.h"
#include "ProgramState.h"
#include "ReportValues.h"
#include "ReportWriter.h"
#include "TblSetup.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

const QString NothingMatchedMessage =
    QStringLiteral("No employees with vehicles match the criteria you have selected.");

// Opens the database for reading and checks that its tables have the structure this
// program reads; else a one-line message.
QString OpenForReading(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("no database at ") + path;
    try {
        AppDatabase = Database::OpenReadOnly(path);
        for (const QString &table :
             {QStringLiteral("Company"), QStringLiteral("Employee"), QStringLiteral("Vehicle")}) {
            if (!TableIsCurrent(AppDb(), table))
                return QStringLiteral("the database ") + path +
                       QStringLiteral(" is not up to date; open it once in Tolvane, which brings it up to date");
        }
        CompanySet = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Company ORDER BY Name1"),
                                           RecordsetType::Dynaset, RecordsetOption::SeeChanges);
    } catch (const Failure &failure) {
        CloseAppDatabase();
        const bool inUse =
            failure.number == EngineError::FileInUse || failure.number == EngineError::OpenedExclusively ||
            failure.number == EngineError::DatabaseInUse || failure.number == EngineError::TableLocked ||
            failure.number == EngineError::RecordLocked || failure.number == EngineError::TableLockedForRead;
        return (inUse ? QStringLiteral("the database ") + path + QStringLiteral(" is locked by another program: ")
                      : QStringLiteral("cannot open the database ") + path + QStringLiteral(": ")) +
               failure.description + QStringLiteral(" (") + QString::number(failure.number) + QLatin1Char(')');
    }
    return QString();
}

// Where each company's report goes: one file named by --output (or a readable name in
// the folder it names), or readable names in a folder.
class Destination {
  public:
    Destination(const CliOptions &options, bool oneFile) : m_options(options), m_oneFile(oneFile) {}

    // Checks (and for several files makes) the folder; a message when it cannot be used.
    QString Prepare()
    {
        const QString output = m_options.output.isEmpty() ? QDir::currentPath() : m_options.output;
        const QFileInfo info(output);
        if (m_oneFile && !info.isDir()) {
            m_file = info.absoluteFilePath();
            if (!QFileInfo(info.absolutePath()).isDir())
                return QStringLiteral("no folder ") + info.absolutePath() + QStringLiteral(" for ") + output;
            return QString();
        }
        if (info.exists() && !info.isDir())
            return output + QStringLiteral(" is a file; several reports need a folder for --output");
        if (!QDir().mkpath(output))
            return QStringLiteral("cannot make the folder ") + output;
        m_folder = QDir(info.absoluteFilePath());
        return QString();
    }

    QString PathFor(int companyNumber, const QString &companyName, const QString &report) const
    {
        if (!m_file.isEmpty())
            return m_file;
        return m_folder.filePath(ReportFileName(companyNumber, companyName, report, m_options.year, m_options.format));
    }

  private:
    const CliOptions &m_options;
    bool m_oneFile;
    QString m_file;
    QDir m_folder;
};

// "3/200 Acme Ltd summary" on one line that each step overwrites, while standard
// error is a terminal and the run writes more than one file.
class Progress {
  public:
    explicit Progress(int total) : m_total(total), m_shown(total > 1 && isatty(STDERR_FILENO)) {}
    ~Progress()
    {
        if (m_shown && m_step > 0)
            std::fputs("\n", stderr);
    }
    void Step(const QString &what)
    {
        ++m_step;
        if (m_shown)
            std::fprintf(stderr, "\r\033[K%d/%d %s", m_step, m_total, what.toLocal8Bit().constData());
    }

  private:
    int m_total;
    bool m_shown;
    int m_step = 0;
};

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

int Run(const CliOptions &options, const CliPrompts &prompts)
{
    const QString path = options.database.isEmpty() ? ProgramFile(QStringLiteral("Tlv2001.mdb"))
                                                    : QFileInfo(options.database).absoluteFilePath();
    QString error = OpenForReading(path);
    Plan plan;
    if (error.isEmpty())
        error = MakePlan(options, plan);
    const bool oneFile =
        options.company.compare(QLatin1String("all"), Qt::CaseInsensitive) != 0 && plan.reports.size() == 1;
    Destination destination(options, oneFile);
    if (error.isEmpty())
        error = destination.Prepare();
    if (!error.isEmpty()) {
        CliError(error);
        return CliExit::Refused;
    }

    int written = 0;
    bool failed = false;
    Progress progress(int(plan.companies.size() * plan.reports.size()));
    for (int number : std::as_const(plan.companies)) {
        CompanySet->FindFirst(QStringLiteral("CompanyNumber=") + QString::number(number));
        ReportCompany company = CurrentReportCompany();
        company.currentEmployeeNumber = plan.employeeNumber;
        const QString name = FieldText(CompanySet->field(QStringLiteral("Name1")));
        // One selection serves every report, and a second the Quebec report, as in the
        // report screen's run.
        std::unique_ptr<Recordset> selections[2];
        bool selected[2] = {false, false};
        for (const CliReport *report : std::as_const(plan.reports)) {
            progress.Step(name + QLatin1Char(' ') + report->name);
            const ReportChoices choices = ChoicesFor(options, *report);
            const int which = report->quebecOnly ? 1 : 0;
            if (!selected[which]) {
                selections[which] = SelectReportRows(choices, company, report->quebecOnly);
                selected[which] = true;
                failed = failed || !selections[which];
            }
            Recordset *rows = selections[which].get();
            if (!rows || rows->RecordCount() == 0)
                continue;
            const QString file = destination.PathFor(number, name, report->name);
            if (WriteReportFile(*report, *rows, choices.currentYear, company, name, options.format, file, prompts) ==
                WriteResult::Written)
                ++written;
            else
                failed = true;
        }
    }
    if (failed)
        return CliExit::Failed;
    if (written > 0)
        return CliExit::Written;
    CliError(NothingMatchedMessage);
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
    const int status = Run(parsed.options, prompts);
    CloseAppDatabase();
    return status;
}
