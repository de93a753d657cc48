/*
 * Writes the detail, data entry form and election reports as CSV, one vehicle row of the selection
 * at a time. Each function sets its header and walks the recordset from MoveFirst. It asks
 * RowPages or ElectionPages which pages the current row prints, then appends rows that begin with
 * Leading's employee columns and year. The detail report gives one row per vehicle row that prints
 * any page; the entry form gives one per page printed, and the election report one per election
 * page. A vehicle with a federal and a Quebec page thus appears once in the detail CSV and twice
 * in the entry form CSV.
 */
#include "EmployeeReportCsv.h"

#include "CliReportTable.h"
#include "DateFunctions.h"
#include "DbState.h"
#include "DetailFigures.h"
#include "EmployeeReportDraw.h"
#include "EmployeeRuns.h"
#include "NumberFunctions.h"
#include "Recordset.h"
#include "TextFunctions.h"

namespace {

QString YesNo(bool yes)
{
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

// An amount the page prints only when `printed`.
QString AmountIf(bool printed, Currency amount)
{
    return printed ? CsvMoney(amount) : QString();
}

// "Month" or "Period" for a leased vehicle, from the suffix its pages print.
QString PaidPer(const QString &suffix)
{
    // Drops the suffix's first two characters to leave the word; an empty suffix gives an empty
    // column.
    return suffix.isEmpty() ? QString() : suffix.mid(2);
}

// A text of the row; empty where the pages print an entry line for a blank one.
QString Text(const Recordset &rows, const QString &field)
{
    const Value value = rows.field(field);
    // A blank value gives an empty column, not whatever text CStrX would make of it.
    return IsEmptyString(value) ? QString() : CStrX(value);
}

QString IsoDate(const Recordset &rows, const QString &field)
{
    const QDate date = CDateX(rows.field(field));
    // NoDate() gives an empty column; any other date is written in ISO 8601 form, year-month-day.
    return date == NoDate() ? QString() : date.toString(Qt::ISODate);
}

QStringList Leading(const Recordset &rows, const CsvContext &context)
{
    // The employee is read from the recordset's current row, so the caller must already be on that
    // row.
    const ReportEmployee employee = ReadReportEmployee(rows);
    return CsvLeading(context, employee.number, employee.fileNumber, employee.name, employee.prov, employee.department)
           << CsvYear(context);
}

QStringList DetailRow(const DetailFigures &f, const QList<EmployeePage> &pages)
{
    bool federal = false;
    bool quebec = false;
    // A page with bFed marks the federal page and any other page the Quebec one: pages [federal,
    // Quebec] give "yes", "yes", and a lone Quebec page gives "no", "yes".
    for (const EmployeePage &page : pages) {
        federal = federal || page.bFed;
        quebec = quebec || !page.bFed;
    }
    const TBVars &v = f.v;
    // A zero operating cost leaves the per-km rate and benefit columns empty, as the page does not
    // print them; OpCostIsZero is also written as a yes/no column of its own.
    const bool perKm = !v.OpCostIsZero;
    const bool optional = v.OptionalCalcUsed;
    // The 31 values follow the header's columns after "Serial number", one for one; a column added
    // to either list must be added to the other at the same place.
    return {YesNo(federal),
            YesNo(quebec),
            YesNo(f.leased),
            PaidPer(f.periodSuffix),
            CsvMoney(f.cost),
            CsvMoney(f.gst),
            CsvMoney(f.pst),
            QString::number(f.daysAvailable),
            CsvFixed(v.SBCMonthsUsed, 2),
            QString::number(f.totalKm),
            QString::number(f.personalKm),
            CsvMoney(f.sbcReimb),
            CsvMoney(f.opCostReimb),
            CsvMoney(f.actualCost),
            CsvFixed(v.SBCRateUsed.toDouble(), 4),
            CsvMoney(f.costWithTaxes),
            CsvFixed(v.RednFactor, 4),
            CsvMoney(v.RednDividend),
            CsvMoney(v.RednDivisor),
            CsvMoney(v.SBCGross),
            CsvMoney(v.SBCNet),
            YesNo(v.OpCostIsZero),
            perKm ? CsvFixed(f.opCostRate.toDouble(), 4) : QString(),
            AmountIf(perKm, v.PerKmOpCost),
            AmountIf(perKm, v.PerKmOpCostNet),
            CsvMoney(v.PerKmTBTotal),
            YesNo(optional),
            AmountIf(optional, v.OpCostGross),
            AmountIf(optional, v.OpCostNet),
            AmountIf(optional, v.TBTotal),
            CsvMoney(v.TBTotal)};
}

// An amount of the data entry form: empty where the form prints an entry line.
QString FormAmount(Currency amount)
{
    // A zero amount counts as not entered, so its column stays empty, matching the form's blank
    // entry line.
    return amount == Currency() ? QString() : CsvMoney(amount);
}

} // namespace

void DetailCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header = CsvHeader(
        {CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Vehicle")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Serial number")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Federal page")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Quebec page")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Leased")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Cost paid per")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Cost")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "GST/HST")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "PST")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Days available")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Months available")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Total km")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Personal km")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Standby charge reimbursements")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Operating cost reimbursements")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Actual operating costs")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Standby charge rate")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Cost the rate applies to")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Reduction factor")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Reduction dividend")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Reduction divisor")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Standby charge before reimbursements")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Standby charge")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Reimbursements cover operating costs")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Operating cost rate per km")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Operating cost benefit before reimbursements")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Operating cost benefit")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Regular total benefit")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Optional calculation")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Optional operating cost benefit before reimbursements")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Optional operating cost benefit")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Optional total benefit")),
         CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Taxable benefit"))});
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const QList<EmployeePage> pages = RowPages(rows, context.choices);
        // A row that prints no page under the run's choices gives no CSV row. Any other row gives
        // exactly one, with its figures read once for the first page's federal flag.
        if (pages.isEmpty())
            continue;
        // The federal and the Quebec page print the same figures.
        const DetailFigures figures = ReadDetailFigures(rows, pages[0].bFed, context.bCurr, context.company);
        table.append(Leading(rows, context)
                          << Text(rows, QStringLiteral("Description")) << Text(rows, QStringLiteral("SerialNumber"))
                          << DetailRow(figures, pages));
    }
}

void EntryFormCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header = CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Company name line 2")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Vehicle")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Serial number")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Leased")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Cost paid per")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Cost")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "GST/HST")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "PST")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Date available")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Date returned"))});
    // Read once before the loop, since the company's second name line is the same on every row.
    const QString name2 = CStrX(context.company.name2);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        // One CSV row per page: a vehicle with two pages gives two rows, each with the cost that
        // PageCost gives for that page's bCurr.
        for (const EmployeePage &page : RowPages(rows, context.choices)) {
            table.append(Leading(rows, context)
                         << name2 << Text(rows, QStringLiteral("Description"))
                         << Text(rows, QStringLiteral("SerialNumber"))
                         << YesNo(CB2Chk(rows.field(QStringLiteral("Leased"))) == Qt::Checked)
                         << PaidPer(PeriodSuffix(rows)) << FormAmount(PageCost(rows, page.bCurr, context.company))
                         << FormAmount(CCurX(rows.field(QStringLiteral("GST"))))
                         << FormAmount(CCurX(rows.field(QStringLiteral("PST"))))
                         << IsoDate(rows, QStringLiteral("DateAvailable"))
                         << IsoDate(rows, QStringLiteral("DateReturned")));
        }
    }
}

void ElectionCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header = CsvHeader({CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Form")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Vehicle")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Serial number")),
                              CsvHeading(QT_TRANSLATE_NOOP("ReportCommand", "Company name line 2"))});
    const QString name2 = CStrX(context.company.name2);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        // ElectionPages decides the forms from the row, the choices and the company; a row with no
        // form gives no CSV row.
        for (const EmployeePage &page : ElectionPages(rows, context.choices, context.company)) {
            // The form column names the page Federal or Quebec, from bFed.
            table.append(Leading(rows, context) << (page.bFed ? QStringLiteral("Federal") : QStringLiteral("Quebec"))
                                                << Text(rows, QStringLiteral("Description"))
                                                << Text(rows, QStringLiteral("SerialNumber")) << name2);
        }
    }
}
