#pragma once

// What the report tests share, over a program folder, settings store and database
// (Base: ProgramDatabaseFixture, or the screens' fixture with its main window): a
// company, its employees and their vehicles, the fixed report clock, and ways to read
// what a report drew. The generators' own tests use ReportDataFixture, with no window.
#include "../db/ProgramDatabaseFixture.h"
#include "PrintItems.h"
#include "RecordingSurface.h"
#include "ReportClock.h"
#include "ReportValues.h"
#include "SelectRecords.h"
#include "TextMeasure.h"

#include <QProcess>

template <class Base> class ReportFixtureOn : public Base {
  public:
    void setUpReports()
    {
        this->setUp(true);
        SetReportClock([] { return QDateTime(QDate(2026, 12, 13), QTime(14, 5, 42)); });
    }

    // Starts again as setUpReports does, on a new year at `serverLocation` (a year
    // schema that does not exist yet) instead of the file.
    void setUpReportsOnServer(const QString &serverLocation)
    {
        this->tearDown();
        Database::Create(serverLocation)->Close();
        this->serverYear = serverLocation;
        setUpReports();
    }

    // Every text of the pages at its place ("x,y text"): two runs that print the same
    // give the same list.
    static QStringList placedTexts(const RecordingSurface &surface)
    {
        QStringList texts;
        for (const PrintedPage &page : surface.pages()) {
            for (const PrintedText &t : page.texts)
                texts.append(QString::number(t.x, 'f', 3) + QLatin1Char(',') + QString::number(t.y, 'f', 3) +
                             QLatin1Char(' ') + t.text);
        }
        return texts;
    }

    int addCompany(const QString &name1, const QString &name2 = QString())
    {
        return this->add(QStringLiteral("Company"), {{QStringLiteral("Name1"), Value(name1)},
                                                     {QStringLiteral("Name2"), Value(name2)},
                                                     {QStringLiteral("Prov"), Value(QStringLiteral("ON"))}});
    }

    int addEmployee(int company, const QString &name, const QString &prov, const QString &file = QString(),
                    const QString &department = QString())
    {
        return this->add(QStringLiteral("Employee"), {{QStringLiteral("CompanyNumber"), Value(company)},
                                                      {QStringLiteral("Name"), Value(name)},
                                                      {QStringLiteral("Prov"), Value(prov)},
                                                      {QStringLiteral("FileNumber"), Value(file)},
                                                      {QStringLiteral("Department"), Value(department)}});
    }

    // An owned vehicle available all of 2001 and 2002, driven 30,000 km of which
    // 20,000 personal, no reimbursements: standby charge 2 % x cost x 12 months, and
    // operating cost 0.16 x 20,000 = 3,200.
    // `more` sets further fields, or other values for these.
    int addVehicle(int company, int employee, int cost, const Fields &more = {})
    {
        return this->add(QStringLiteral("Vehicle"),
                         Fields{{QStringLiteral("CompanyNumber"), Value(company)},
                                {QStringLiteral("EmployeeNumber"), Value(employee)},
                                {QStringLiteral("Description"), Value(QStringLiteral("Sedan"))},
                                {QStringLiteral("DateAvailable"), Value(QDate(2001, 1, 1))},
                                {QStringLiteral("DateReturned"), Value(NoDate())},
                                {QStringLiteral("Leased"), Value(false)},
                                {QStringLiteral("CostType"), Value(QStringLiteral("C"))},
                                {QStringLiteral("Cost"), Value(Currency::fromInt(cost))},
                                {QStringLiteral("DaysAvailableCur"), Value(std::int16_t(365))},
                                {QStringLiteral("DaysAvailablePlan"), Value(std::int16_t(365))},
                                {QStringLiteral("TotalKmCur"), Value(30000)},
                                {QStringLiteral("TotalKmPlan"), Value(30000)},
                                {QStringLiteral("PersonalKmCur"), Value(20000)},
                                {QStringLiteral("PersonalKmPlan"), Value(20000)}} +
                             more);
    }

    // Stores further fields of a record: `key` is its key field ("EmployeeNumber").
    void setFields(const QString &table, const QString &key, int number, const Fields &values)
    {
        auto set = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + key +
                                             QStringLiteral("=?"),
                                         RecordsetType::Dynaset, 0, {Value(number)});
        set->MoveFirst();
        set->Edit();
        for (const auto &[field, value] : values)
            set->setField(field, value);
        set->Update();
    }

    // The run's rows for the whole company, current year, sorted by name.
    std::unique_ptr<Recordset> selectAll(ReportChoices choices = ReportChoices())
    {
        std::int16_t notCombined = 0;
        return SelectRecords(AppDb(), choices, CurrentReportCompany(), notCombined);
    }

    static const PrintedText *find(const PrintedPage &page, const QString &text)
    {
        for (const PrintedText &t : page.texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }
    static QStringList texts(const PrintedPage &page)
    {
        QStringList all;
        for (const PrintedText &t : page.texts)
            all.append(t.text);
        return all;
    }
    static double width(const PrintedText &t) { return TextMeasure::Width(t.font, t.text); }
    static double right(const PrintedText &t) { return t.x + width(t); }
    static double lineHt(double size, double n = 1)
    {
        PrintFont font;
        font.size = size;
        return n * TextMeasure::Height(font);
    }
    static double widthOf(const QString &text, double size, bool bold = false)
    {
        PrintFont font;
        font.size = size;
        font.bold = bold;
        return TextMeasure::Width(font, text);
    }

    // The height of a text: one line of its font.
    static double height(const PrintedText &t) { return TextMeasure::Height(t.font); }

    // The first pair of texts of the page whose boxes overlap, as "a / b"; empty when
    // none do. Also names a text that runs past the page's printable width.
    static QString overlaps(const PrintedPage &page)
    {
        constexpr double slack = 1e-3;
        for (qsizetype i = 0; i < page.texts.size(); ++i) {
            const PrintedText &a = page.texts[i];
            if (a.x < 0.25 || right(a) > page.paper.widthInches() - 0.25 ||
                a.y + height(a) > page.paper.heightInches() - 0.25)
                return a.text + QStringLiteral(" runs off the page");
            for (qsizetype j = i + 1; j < page.texts.size(); ++j) {
                const PrintedText &b = page.texts[j];
                const bool rows = a.y < b.y + height(b) - slack && b.y < a.y + height(a) - slack;
                const bool columns = a.x < right(b) - slack && b.x < right(a) - slack;
                if (rows && columns && !a.text.trimmed().isEmpty() && !b.text.trimmed().isEmpty())
                    return a.text + QStringLiteral(" / ") + b.text;
            }
        }
        return QString();
    }

    static QString pdfText(const QString &path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

// The report generators' tests: no window.
using ReportDataFixture = ReportFixtureOn<ProgramDatabaseFixture>;

inline bool Near(double a, double b, double tolerance = 1e-6)
{
    return qAbs(a - b) <= tolerance;
}
