#pragma once

// What the per-employee report tests share, over a report fixture (Base): vehicles and
// employees described field by field, the run's rows of the whole company or of one
// employee, and ways to find a text on a page by where it is anchored.
#include "ReportDataFixture.h"

template <class Base> class EmployeeReportFixtureOn : public Base {
  public:
    using Base::right;
    using Base::width;

    enum class Align { Left, Right, Centre };

    // An employee with extra fields (Salesperson, UseOptionalCalc ...).
    int addEmployeeWith(int company, const QString &name, const QString &prov, const Fields &extra)
    {
        Fields fields = {{QStringLiteral("CompanyNumber"), Value(company)},
                         {QStringLiteral("Name"), Value(name)},
                         {QStringLiteral("Prov"), Value(prov)}};
        fields.append(extra);
        return this->add(QStringLiteral("Employee"), fields);
    }

    // An owned vehicle available all of 2001 and 2002 (365 days each), 30,000 km of
    // which 20,000 personal in both years, no reimbursements, changed by `changes`.
    int addVehicleWith(int company, int employee, const Fields &changes)
    {
        QMap<QString, Value> fields = {
            {QStringLiteral("CompanyNumber"), Value(company)},
            {QStringLiteral("EmployeeNumber"), Value(employee)},
            {QStringLiteral("Description"), Value(QStringLiteral("Sedan"))},
            {QStringLiteral("SerialNumber"), Value(QStringLiteral("SN-4711"))},
            {QStringLiteral("DateAvailable"), Value(QDate(2001, 1, 1))},
            {QStringLiteral("DateReturned"), Value(NoDate())},
            {QStringLiteral("Leased"), Value(false)},
            {QStringLiteral("CostType"), Value(QStringLiteral("C"))},
            {QStringLiteral("Cost"), Value(Currency::fromInt(30000))},
            {QStringLiteral("DaysAvailableCur"), Value(std::int16_t(365))},
            {QStringLiteral("DaysAvailablePlan"), Value(std::int16_t(365))},
            {QStringLiteral("TotalKmCur"), Value(30000)},
            {QStringLiteral("TotalKmPlan"), Value(30000)},
            {QStringLiteral("PersonalKmCur"), Value(20000)},
            {QStringLiteral("PersonalKmPlan"), Value(20000)},
        };
        for (const auto &[field, value] : changes)
            fields[field] = value;
        Fields all;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            all.append({it.key(), it.value()});
        return this->add(QStringLiteral("Vehicle"), all);
    }

    // The rows of a kind 2 or 3 run for the whole company, sorted by name.
    std::unique_ptr<Recordset> selectCompany(ReportKind kind, bool bCurr = true)
    {
        ReportChoices choices;
        choices.iReport = kind;
        choices.currentEmployeeOnly = false;
        choices.currentYear = bCurr;
        choices.planningYear = !bCurr;
        return this->selectAll(choices);
    }

    // The left edge, right edge or centre of a text, by its alignment.
    static double anchor(const PrintedText &t, Align align)
    {
        switch (align) {
        case Align::Left: return t.x;
        case Align::Right: return right(t);
        case Align::Centre: return t.x + width(t) / 2;
        }
        return t.x;
    }

    // The first text of the page that reads `text` and is anchored at x.
    static const PrintedText *findAt(const PrintedPage &page, const QString &text, double x, Align align)
    {
        for (const PrintedText &t : page.texts) {
            if (t.text == text && Near(anchor(t, align), x, 1e-4))
                return &t;
        }
        return nullptr;
    }

    // An entry line at least `width` inches wide and one "_" shorter than that.
    static bool isEntryLine(const PrintedText &t, double width)
    {
        if (t.text.isEmpty() || t.text.count(QLatin1Char('_')) != t.text.size())
            return false;
        PrintFont font = t.font;
        return TextMeasure::Width(font, t.text) >= width && TextMeasure::Width(font, t.text.mid(1)) < width;
    }

    // The first texts of each page: its title.
    static QStringList titles(const RecordingSurface &surface, int index = 0)
    {
        QStringList all;
        for (const PrintedPage &page : surface.pages())
            all.append(page.texts.value(index).text);
        return all;
    }
};

// The per-employee generators' tests: no window.
using EmployeeReportDataFixture = EmployeeReportFixtureOn<ReportDataFixture>;
