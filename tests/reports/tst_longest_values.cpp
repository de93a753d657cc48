// Every company report, the detail page and the forms drawn on the recording surface
// with the longest values each field holds: 40-character company names, 30-character
// employee names, 15-character file numbers, 6-character departments and 40-character
// descriptions, all of the widest capital, and the largest amounts the amount boxes
// accept. No two texts may overlap, no text may cross a rule or run past the report's
// margins, and no figure may be shortened: the totals are printed whole. Each case runs
// in English and in French, whose texts and amounts ("1 234 $") are longer.
#include "EmployeeReportDataFixture.h"

#include "DataEntryForm.h"
#include "DetailReport.h"
#include "ElectionForm.h"
#include "ReportValues.h"

#include "EmployeeListReport.h"
#include "EmployeeListRows.h"
#include "NumberFunctions.h"
#include "PayPeriodReport.h"
#include "PayPeriodRows.h"
#include "ReportLanguage.h"
#include "ScriptedPrompts.h"
#include "SlipAmountRows.h"
#include "SlipAmountsReport.h"
#include "SummaryRows.h"
#include "TBSummaryReport.h"
#include "TaxReport.h"
#include "TaxReportRows.h"

#include <QRegularExpression>
#include <functional>

using CompanyReportDraw = std::function<void(PrintSurface &, Recordset &, const ReportCompany &)>;
// One page of an employee report, for the row the rows stand on.
using EmployeePageDraw = std::function<void(PrintSurface &, const Recordset &, const ReportCompany &)>;
// The company totals the report prints, worked out from the same rows.
using CompanyTotals = std::function<QStringList(Recordset &, const ReportCompany &)>;
Q_DECLARE_METATYPE(CompanyReportDraw)
Q_DECLARE_METATYPE(CompanyTotals)
Q_DECLARE_METATYPE(EmployeePageDraw)
Q_DECLARE_METATYPE(ReportKind)
Q_DECLARE_METATYPE(Language)

namespace {

// The largest amount an amount box accepts.
const Currency Largest = Currency::fromDouble(999999999.99);
constexpr int LargestKm = 2147483647;

// `length` characters of the widest capital; with `words`, a blank every sixth.
QString Wide(int length, bool words, QChar last = QLatin1Char('W'))
{
    QString text;
    for (int i = 0; i < length - 1; ++i)
        text += words && i % 6 == 5 ? QLatin1Char(' ') : QLatin1Char('W');
    return text + last;
}

// Money as the company reports print it: with the dollar sign after it in French.
QStringList Dollars(std::initializer_list<Currency> amounts)
{
    QStringList texts;
    for (Currency amount : amounts)
        texts.append(ReportMoney(Value(amount)));
    return texts;
}

// Whole dollars without the dollar sign, as the pay period report prints them.
QStringList PlainDollars(std::initializer_list<Currency> amounts)
{
    QStringList texts;
    for (Currency amount : amounts)
        texts.append(ReportDollars(Value(amount)));
    return texts;
}

QStringList Cents(std::initializer_list<Currency> amounts)
{
    QStringList texts;
    for (Currency amount : amounts)
        texts.append(ReportMoneyCents(Value(amount)));
    return texts;
}

// What on the page breaks the rule, or empty: two texts that overlap, a text past the
// paper's printable area, a text a rule runs through, a text beyond the report's
// rules, a figure shortened.
QString Fault(const PrintedPage &page)
{
    const QString overlap = ReportDataFixture::overlaps(page);
    if (!overlap.isEmpty())
        return overlap;
    constexpr double slack = 1e-3;
    double left = page.paper.widthInches(), right = 0;
    for (const PrintedLine &line : page.lines) {
        left = qMin(left, qMin(line.x1, line.x2));
        right = qMax(right, qMax(line.x1, line.x2));
    }
    static const QRegularExpression digit(QStringLiteral("\\d"));
    for (const PrintedText &t : page.texts) {
        if (t.text.trimmed().isEmpty())
            continue;
        if (t.x < left - slack || ReportDataFixture::right(t) > right + slack)
            return t.text + QStringLiteral(" runs past the margin");
        if (t.text.endsWith(QChar(0x2026)) && t.text.contains(digit))
            return t.text + QStringLiteral(" is a shortened figure");
        for (const PrintedLine &line : page.lines) {
            const bool across = line.y1 > t.y + slack && line.y1 < t.y + ReportDataFixture::height(t) - slack;
            const bool under =
                qMin(line.x1, line.x2) < ReportDataFixture::right(t) - slack && t.x < qMax(line.x1, line.x2) - slack;
            if (across && under)
                return t.text + QStringLiteral(" is crossed by a rule");
        }
    }
    return QString();
}

} // namespace

class TestLongestValues : public QObject {
    Q_OBJECT

    EmployeeReportDataFixture f;

    // Four employees, two in Quebec, with the longest texts; the first has two vehicles
    // and no reimbursements, the others one vehicle with the largest reimbursements
    // and costs, or none. Every amount box at its largest; included amounts of both
    // signs, so that what remains per pay is larger still.
    void addLongest()
    {
        const int company = f.addCompany(Wide(40, true), Wide(40, false));
        for (int i = 0; i < 4; ++i) {
            const QChar last = QLatin1Char(char('A' + i));
            const int employee =
                f.addEmployee(company, Wide(30, i % 2 == 0, last), i < 2 ? QStringLiteral("QC") : QStringLiteral("ON"),
                              Wide(15, i % 2 == 1, last), Wide(6, false, last));
            const Currency included = i % 2 == 0 ? -Largest : Largest;
            f.setFields(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), employee,
                        {{QStringLiteral("PayPeriods"), Value(std::int16_t(32767))},
                         {QStringLiteral("PayPeriodsToDateCur"), Value(std::int16_t(32766))},
                         {QStringLiteral("TBIncludedCur"), Value(included)},
                         {QStringLiteral("TBIncludedQCur"), Value(included)}});
            const Currency reimbursed = i == 1 ? Largest : Currency();
            const Fields vehicle = {{QStringLiteral("Description"), Value(Wide(40, i % 2 == 0, last))},
                                    {QStringLiteral("Cost"), Value(Largest)},
                                    {QStringLiteral("GST"), Value(Largest)},
                                    {QStringLiteral("PST"), Value(Largest)},
                                    {QStringLiteral("TotalKmCur"), Value(LargestKm)},
                                    {QStringLiteral("PersonalKmCur"), Value(LargestKm)},
                                    {QStringLiteral("SBCReimbCur"), Value(reimbursed)},
                                    {QStringLiteral("OpCostReimbCur"), Value(reimbursed)},
                                    {QStringLiteral("ActualCostCur"), Value(i == 3 ? Largest : reimbursed)}};
            f.addVehicle(company, employee, 0, vehicle);
            if (i == 0)
                f.addVehicle(company, employee, 0, vehicle);
        }
        f.reopen();
    }

  private slots:
    void initTestCase() { ReportDataFixture::pinLocale(); }
    void init() { f.setUpReports(); }
    void cleanup() { f.tearDown(); }

    void nothingOverlapsAndNoFigureIsShortened_data()
    {
        QTest::addColumn<CompanyReportDraw>("draw");
        QTest::addColumn<CompanyTotals>("totals");
        QTest::addColumn<Language>("language");
        for (const Language language : {Language::English, Language::French})
            addCompanyReportRows(language);
    }

    void addCompanyReportRows(Language language)
    {
        const QByteArray in = language == Language::French ? " in French" : " in English";
        const auto newRow = [&](const char *name) -> QTestData & {
            return QTest::newRow(QByteArray(name + in).constData());
        };
        newRow("summary") << CompanyReportDraw([](PrintSurface &s, Recordset &rows, const ReportCompany &c) {
            PrintTBSummaryReport(s, rows, true, c);
        }) << CompanyTotals([](Recordset &rows, const ReportCompany &c) {
            const SummaryReportRows r = SummaryRows(rows, true, c);
            return Dollars({r.federalTotal, r.quebecTotal});
        }) << language;
        newRow("list") << CompanyReportDraw([](PrintSurface &s, Recordset &rows, const ReportCompany &c) {
            PrintEmployeeList(s, rows, true, c);
        }) << CompanyTotals([](Recordset &rows, const ReportCompany &c) {
            // No totals: the largest cost including taxes stands whole instead.
            QStringList costs;
            for (const EmployeeListRow &row : EmployeeListRows(rows, true, c))
                costs.append(ReportDollars(Value(row.cost)));
            return costs;
        }) << language;
        newRow("pay period") << CompanyReportDraw([](PrintSurface &s, Recordset &rows, const ReportCompany &c) {
            PrintPayPeriodReport(s, rows, true, c);
        }) << CompanyTotals([](Recordset &rows, const ReportCompany &c) {
            const PayPeriodTotals t = PayPeriodRows(rows, true, c).totals;
            return PlainDollars(
                {t.federalTotal, t.federalIncluded, t.federalPerPay, t.quebecTotal, t.quebecIncluded, t.quebecPerPay});
        }) << language;
        for (const bool gst : {true, false}) {
            newRow(gst ? "GST/HST" : "QST") << CompanyReportDraw([gst](PrintSurface &s, Recordset &rows,
                                                                       const ReportCompany &c) {
                PrintTaxReport(s, rows, true, gst, c);
            }) << CompanyTotals([gst](Recordset &rows, const ReportCompany &c) {
                const TaxReportTotals t = TaxRows(rows, true, gst, c).totals;
                return Dollars({t.standbyCharge, t.operatingCost, t.standbyTax, t.operatingTax, t.totalTax});
            }) << language;
        }
        newRow("slips") << CompanyReportDraw([](PrintSurface &s, Recordset &rows, const ReportCompany &c) {
            PrintSlipAmountsReport(s, rows, true, c);
        }) << CompanyTotals([](Recordset &rows, const ReportCompany &c) {
            const SlipAmountTotals t = SlipAmountRows(rows, true, c).totals;
            return Dollars({t.federal, t.quebecAmount, t.gst, t.qst}) +
                   Cents({t.federalIncluded, t.federalPerPay, t.quebecIncluded, t.quebecPerPay});
        }) << language;
    }
    void nothingOverlapsAndNoFigureIsShortened()
    {
        QFETCH(CompanyReportDraw, draw);
        QFETCH(CompanyTotals, totals);
        QFETCH(Language, language);
        const ReportLanguageScope scope(language);
        addLongest();
        ScriptedPrompts prompts;
        RecordingSurface surface;
        draw(surface, *f.selectAll(), CurrentReportCompany());
        QCOMPARE(prompts.shown.size(), 0);
        QVERIFY(!surface.pages().isEmpty());
        QStringList printed;
        for (const PrintedPage &page : surface.pages()) {
            const QString fault = Fault(page);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            printed += ReportDataFixture::texts(page);
        }
        const QStringList expected = totals(*f.selectAll(), CurrentReportCompany());
        QVERIFY(!expected.isEmpty());
        for (const QString &total : expected)
            QVERIFY2(printed.contains(total), qPrintable(total + QStringLiteral(" is not printed whole")));
    }

    // The detail page's products keep each factor clear of its sign, and the long
    // names and descriptions of the detail page and the forms end before the next
    // label or at the right edge.
    void employeePagesKeepTheirTextsApart_data()
    {
        QTest::addColumn<ReportKind>("kind");
        QTest::addColumn<EmployeePageDraw>("draw");
        QTest::addColumn<Language>("language");
        for (const Language language : {Language::English, Language::French})
            addEmployeePageRows(language);
    }

    void addEmployeePageRows(Language language)
    {
        const QByteArray in = language == Language::French ? " in French" : " in English";
        const auto newRow = [&](const char *name) -> QTestData & {
            return QTest::newRow(QByteArray(name + in).constData());
        };
        for (const bool bFed : {true, false}) {
            newRow(bFed ? "federal detail" : "Quebec detail")
                << ReportKind::EmployeeDetail
                << EmployeePageDraw([bFed](PrintSurface &s, const Recordset &row, const ReportCompany &c) {
                       PrintDetailReport(s, row, bFed, true, c);
                   })
                << language;
        }
        newRow("entry form") << ReportKind::DataEntryForm
                             << EmployeePageDraw([](PrintSurface &s, const Recordset &row, const ReportCompany &c) {
                                    PrintDEForm(s, row, true, c);
                                })
                             << language;
        newRow("election form") << ReportKind::EmployeeDetail
                                << EmployeePageDraw([](PrintSurface &s, const Recordset &row, const ReportCompany &c) {
                                       PrintElectionForm(s, row, true, true, c);
                                   })
                                << language;
    }
    void employeePagesKeepTheirTextsApart()
    {
        QFETCH(ReportKind, kind);
        QFETCH(EmployeePageDraw, draw);
        QFETCH(Language, language);
        const ReportLanguageScope scope(language);
        addLongest();
        ScriptedPrompts prompts;
        RecordingSurface surface;
        QStringList totals;
        auto rows = f.selectCompany(kind);
        QVERIFY(rows->RecordCount() > 0);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            draw(surface, *rows, CurrentReportCompany());
            totals.append(ReportDollars(Value(CalcTBVars(*rows, true, true, CurrentReportCompany()).PerKmTBTotal)));
        }
        QCOMPARE(prompts.shown.size(), 0);
        QStringList printed;
        for (const PrintedPage &page : surface.pages()) {
            const QString fault = Fault(page);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            printed += ReportDataFixture::texts(page);
        }
        if (kind == ReportKind::EmployeeDetail &&
            printed.contains(ReportText(QT_TRANSLATE_NOOP("Reports", "Standby Charge")))) {
            for (const QString &total : totals)
                QVERIFY2(printed.contains(total), qPrintable(total + QStringLiteral(" is not printed whole")));
        }
    }
};

QTEST_MAIN(TestLongestValues)
#include "tst_longest_values.moc"
