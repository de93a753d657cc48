/*
 * Parses tolvane-report's command line into ParsedOptions. A Reader walks the arguments once, left
 * to right. For an argument that starts with -- it splits a name and an inline value at '=',
 * rejects the name if it was seen before, and hands it to a method that checks its value; an
 * option that needs a value and has no inline one takes the next argument. The first failure is
 * kept and stops the walk. After a clean walk, Check applies the rules that span options, unless
 * help or version was asked, and ParseCliOptions then defaults to the summary report.
 */
#include "CliOptions.h"

#include "CliReportTable.h"
#include "Provinces.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace {

// The department box of the report screen holds at most this many characters.
constexpr int DepartmentLength = 6;

// Sort names match whatever their case, so 'Cost' and 'COST' both give ReportSort::Cost; an
// unknown name gives no value, which Sort turns into the error message.
std::optional<ReportSort> SortNamed(const QString &name)
{
    static const QHash<QString, ReportSort> sorts{{QStringLiteral("name"), ReportSort::Name},
                                                  {QStringLiteral("file"), ReportSort::FileNumber},
                                                  {QStringLiteral("province"), ReportSort::ProvinceName},
                                                  {QStringLiteral("department"), ReportSort::DepartmentName},
                                                  {QStringLiteral("cost"), ReportSort::Cost}};
    const auto found = sorts.constFind(name.toLower());
    if (found == sorts.constEnd())
        return std::nullopt;
    return found.value();
}

// The Reader keeps a reference to the caller's argument list, so that list must outlive it;
// ParseCliOptions uses a temporary Reader for a single Read.
class Reader {
  public:
    explicit Reader(const QStringList &arguments) : m_arguments(arguments) {}

    ParsedOptions Read()
    {
        // The walk stops at the first error: with '--year 1999 --sort x' only the year's message
        // is kept and --sort is never read.
        while (m_error.isEmpty() && m_next < m_arguments.size())
            Option(m_arguments[m_next++]);
        // With --help or --version the cross checks are skipped, so '--help' alone parses without
        // a company.
        if (m_error.isEmpty() && !m_parsed.options.help && !m_parsed.options.version)
            Check();
        m_parsed.error = m_error;
        return m_parsed;
    }

  private:
    void Option(const QString &argument)
    {
        CliOptions &o = m_parsed.options;
        QString name = argument;
        std::optional<QString> inlineValue;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Only an argument starting with -- and holding '=' after its first character is split:
        // '--year=2002' gives name --year and value 2002, while '-h=x' stays whole and is reported
        // as an unknown argument.
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            inlineValue = argument.mid(equals + 1);
        }
        // Only options that take a value call this, so a flag never consumes the next argument,
        // and an inline value given to a flag, as in --bom=yes, is ignored. Without an inline
        // value it takes the next argument whatever it looks like, so '--output --bom' writes to a
        // file named --bom; at the end of the list it records '<name> needs a value' and returns
        // an empty text.
        auto value = [&]() -> QString {
            if (inlineValue)
                return *inlineValue;
            if (m_next >= m_arguments.size()) {
                Fail(name + QStringLiteral(" needs a value"));
                return QString();
            }
            return m_arguments[m_next++];
        };
        // Given twice, an option would leave it to chance which of the two a run uses.
        const QString option = name == QLatin1String("-h") ? QStringLiteral("--help") : name;
        // The name is split from any inline value before this check, so '--year=2001 --year 2002'
        // counts as a repeat; -h is folded into --help, so '-h --help' does too.
        if (m_seen.contains(option)) {
            Fail(option + QStringLiteral(" is given more than once; give each option once"));
            return;
        }
        m_seen.insert(option);
        // The values of --province and --department are trimmed and upper-cased, --employee's only
        // trimmed, while --database, --company and --output keep the text exactly as given.
        if (name == QLatin1String("--help") || name == QLatin1String("-h"))
            o.help = true;
        else if (name == QLatin1String("--version"))
            o.version = true;
        else if (name == QLatin1String("--combine"))
            o.combined = true;
        else if (name == QLatin1String("--bom"))
            o.bom = true;
        else if (name == QLatin1String("--database"))
            o.database = value();
        else if (name == QLatin1String("--company"))
            o.company = value();
        else if (name == QLatin1String("--report"))
            Report(value());
        else if (name == QLatin1String("--year"))
            Year(value());
        else if (name == QLatin1String("--sort"))
            Sort(value());
        else if (name == QLatin1String("--province"))
            o.province = value().trimmed().toUpper();
        else if (name == QLatin1String("--department"))
            o.department = value().trimmed().toUpper();
        else if (name == QLatin1String("--employee"))
            o.employee = value().trimmed();
        else if (name == QLatin1String("--format"))
            Format(value());
        else if (name == QLatin1String("--output"))
            o.output = value();
        else if (name == QLatin1String("--language"))
            ChooseLanguage(value());
        else
            Fail(QStringLiteral("unknown argument ") + argument + QStringLiteral(" (see --help)"));
    }

    void Report(const QString &name)
    {
        // 'all' in any case expands to the company reports only, leaving out the employee reports.
        // Any other name is trimmed and lower-cased before the lookup and stored in that form, so
        // ' Summary' becomes summary.
        const QString lower = name.trimmed().toLower();
        if (lower == QLatin1String("all")) {
            m_parsed.options.reports = CompanyReportNames();
            return;
        }
        if (!FindCliReport(lower)) {
            Fail(QStringLiteral("unknown report ") + name + QStringLiteral("; choose one of ") +
                 AllReportNames().join(QStringLiteral(", ")) + QStringLiteral(" or all"));
            return;
        }
        m_parsed.options.reports = QStringList{lower};
    }

    void Year(const QString &text)
    {
        // Only the exact texts pass: ' 2001' or '02' fail, since the year, unlike report and
        // language names, is not trimmed.
        if (text == QLatin1String("2001") || text == QLatin1String("2002"))
            m_parsed.options.year = text.toInt();
        else
            Fail(QStringLiteral("the year must be 2001 or 2002, not ") + text);
    }

    void Sort(const QString &text)
    {
        const std::optional<ReportSort> sort = SortNamed(text);
        if (sort)
            m_parsed.options.sort = *sort;
        else
            Fail(QStringLiteral("unknown sort ") + text +
                 QStringLiteral("; choose name, file, province, department or cost"));
    }

    void ChooseLanguage(const QString &text)
    {
        const QString code = text.trimmed().toLower();
        if (code == QLatin1String("en"))
            m_parsed.options.language = Language::English;
        else if (code == QLatin1String("fr"))
            m_parsed.options.language = Language::French;
        else
            Fail(QStringLiteral("unknown language ") + text + QStringLiteral("; choose en or fr"));
    }

    void Format(const QString &text)
    {
        // The format is lower-cased but not trimmed, so 'PDF' passes and ' pdf' fails.
        const QString lower = text.toLower();
        if (lower == QLatin1String("pdf"))
            m_parsed.options.format = OutputFormat::Pdf;
        else if (lower == QLatin1String("csv"))
            m_parsed.options.format = OutputFormat::Csv;
        else
            Fail(QStringLiteral("unknown format ") + text + QStringLiteral("; choose pdf or csv"));
    }

    void Check()
    {
        const CliOptions &o = m_parsed.options;
        // The rules are tried in order and only the first that fails is reported: a company is
        // needed, a province must be in ProvinceList, a department must fit its box, and
        // --employee cannot go with --company all, in any case. The province was upper-cased when
        // read, so 'qc' is checked as 'QC'.
        if (o.company.trimmed().isEmpty())
            Fail(QStringLiteral("name a company: --company NUMBER, NAME or all"));
        else if (!o.province.isEmpty() && !ProvinceList.contains(o.province))
            Fail(QStringLiteral("unknown province ") + o.province + QStringLiteral("; choose one of ") +
                 ProvinceList.join(QStringLiteral(", ")));
        else if (o.department.size() > DepartmentLength)
            Fail(QStringLiteral("a department has at most 6 characters: ") + o.department);
        else if (!o.employee.isEmpty() && o.company.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
            Fail(QStringLiteral("--employee needs one company, not --company all"));
    }

    void Fail(const QString &message)
    {
        // Keeps only the first message, so a later failure, from the same argument or from Check,
        // cannot replace it; Read tests m_error to stop.
        if (m_error.isEmpty())
            m_error = message;
    }

    const QStringList &m_arguments;
    // The index of the next argument, advanced both by Read and by the value lambda in Option, so
    // a consumed value is never read again as an option.
    qsizetype m_next = 0;
    ParsedOptions m_parsed;
    QString m_error;
    QSet<QString> m_seen;
};

} // namespace

ParsedOptions ParseCliOptions(const QStringList &arguments)
{
    ParsedOptions parsed = Reader(arguments).Read();
    // A failed parse keeps an empty report list. A clean one without --report, including one with
    // only --help, gets summary, the default the help text names.
    if (parsed.error.isEmpty() && parsed.options.reports.isEmpty())
        parsed.options.reports = QStringList{QStringLiteral("summary")};
    return parsed;
}

QString CliHelpText()
{
    // The choices it states, years 2001 and 2002, the sort names and pdf or csv, are the ones
    // Year, SortNamed and Format accept.
    return QStringLiteral("Usage: tolvane-report --company NUMBER|NAME|all [options]\n"
                          "\n"
                          "Writes Tolvane's reports to PDF files, or their figures to CSV files, without a\n"
                          "window. The database is opened for reading only and is never changed.\n"
                          "\n"
                          "  --company NUMBER|NAME|all  the company, by number or name, or every company\n"
                          "  --report NAME              summary, list, pay-period, gst, qst, slips,\n"
                          "                             detail, entry-form, election, or all (the six\n"
                          "                             company reports, not the employee ones); default\n"
                          "                             summary\n"
                          "                             slips: each employee's amounts for the T4 and\n"
                          "                               RL-1 slips, once per employee\n"
                          "                             detail: the detailed computation of each vehicle,\n"
                          "                               federal and, for Quebec employees, Quebec pages\n"
                          "                             entry-form: a filled data entry form per vehicle\n"
                          "                             election: the election forms alone, for each\n"
                          "                               detail page that uses the optional calculation\n"
                          "  --year 2001|2002           the taxation year (default 2001)\n"
                          "  --combine                  combine vehicles where possible\n"
                          "  --sort name|file|province|department|cost   (default name)\n"
                          "  --province XX              only employees of this province\n"
                          "  --department TEXT          only employees of this department\n"
                          "  --employee NUMBER|NAME     one employee of the company (detail, entry-form,\n"
                          "                             election; --province, --department and --sort\n"
                          "                             then do not apply); default every employee\n"
                          "  --format pdf|csv           (default pdf); the CSV columns are listed in\n"
                          "                             the manual page, tolvane-report(1)\n"
                          "  --language en|fr           the language of the reports and of the CSV\n"
                          "                             header row: English or French (default: the\n"
                          "                             locale's, from LANGUAGE, LC_ALL, LC_MESSAGES or\n"
                          "                             LANG); CSV values are written the same in both\n"
                          "  --bom                      CSV files begin with a UTF-8 byte-order mark,\n"
                          "                             by which spreadsheets read accents right\n"
                          "  --output PATH              the file to write, or - for standard output; a\n"
                          "                             folder when several files are written (--company\n"
                          "                             all, --report all), made when missing below an\n"
                          "                             existing folder other than /; default the working\n"
                          "                             folder, with names from company and report\n"
                          "  --database PATH|URI        the database file (default Tlv2001.mdb in the\n"
                          "                             program's data folder, or in TOLVANE_HOME), or a\n"
                          "                             PostgreSQL server's URI (postgresql://...); when it\n"
                          "                             is not given, TOLVANE_DATABASE may name either\n"
                          "  --help, --version\n"
                          "\n"
                          "Each option is given at most once.\n"
                          "\n"
                          "Exit status: 0 files written; 1 no employees with vehicles match (for\n"
                          "election: none uses the optional calculation); 2 bad arguments or a database\n"
                          "that cannot be opened or read (damaged, held by another program, or waiting\n"
                          "for Tolvane to recover an interrupted write); 3 a report failed, or a file\n"
                          "could not be written (a full disk), while the reports were being written.\n");
}
