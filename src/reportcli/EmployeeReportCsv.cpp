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
    return suffix.isEmpty() ? QString() : suffix.mid(2);
}

// A text of the row; empty where the pages print an entry line for a blank one.
QString Text(const Recordset &rows, const QString &field)
{
    const Value value = rows.field(field);
    return IsEmptyString(value) ? QString() : CStrX(value);
}

QString IsoDate(const Recordset &rows, const QString &field)
{
    const QDate date = CDateX(rows.field(field));
    return date == NoDate() ? QString() : date.toString(Qt::ISODate);
}

QStringList Leading(const Recordset &rows, const CsvContext &context)
{
    const ReportEmployee employee = ReadReportEmployee(rows);
    return CsvLeading(context, employee.number, employee.fileNumber, employee.name, employee.prov, employee.department)
           << CsvYear(context);
}

QStringList DetailRow(const DetailFigures &f, const QList<EmployeePage> &pages)
{
    bool federal = false;
    bool quebec = false;
    for (const EmployeePage &page : pages) {
        federal = federal || page.bFed;
        quebec = quebec || !page.bFed;
    }
    const TBVars &v = f.v;
    const bool perKm = !v.OpCostIsZero;
    const bool optional = v.OptionalCalcUsed;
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
    return amount == Currency() ? QString() : CsvMoney(amount);
}

} // namespace

void DetailCsv(Recordset &rows, const CsvContext &context, CsvTable &table)
{
    table.header = CsvHeader({QStringLiteral("Vehicle"),
                              QStringLiteral("Serial number"),
                              QStringLiteral("Federal page"),
                              QStringLiteral("Quebec page"),
                              QStringLiteral("Leased"),
                              QStringLiteral("Cost paid per"),
                              QStringLiteral("Cost"),
                              QStringLiteral("GST/HST"),
                              QStringLiteral("PST"),
                              QStringLiteral("Days available"),
                              QStringLiteral("Months available"),
                              QStringLiteral("Total km"),
                              QStringLiteral("Personal km"),
                              QStringLiteral("Standby charge reimbursements"),
                              QStringLiteral("Operating cost reimbursements"),
                              QStringLiteral("Actual operating costs"),
                              QStringLiteral("Standby charge rate"),
                              QStringLiteral("Cost the rate applies to"),
                              QStringLiteral("Reduction factor"),
                              QStringLiteral("Reduction dividend"),
                              QStringLiteral("Reduction divisor"),
                              QStringLiteral("Standby charge before reimbursements"),
                              QStringLiteral("Standby charge"),
                              QStringLiteral("Reimbursements cover operating costs"),
                              QStringLiteral("Operating cost rate per km"),
                              QStringLiteral("Operating cost benefit before reimbursements"),
                              QStringLiteral("Operating cost benefit"),
                              QStringLiteral("Regular total benefit"),
                              QStringLiteral("Optional calculation"),
                              QStringLiteral("Optional operating cost benefit before reimbursements"),
                              QStringLiteral("Optional operating cost benefit"),
                              QStringLiteral("Optional total benefit"),
                              QStringLiteral("Taxable benefit")});
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const QList<EmployeePage> pages = RowPages(rows, context.choices);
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
    table.header = CsvHeader(
        {QStringLiteral("Company name line 2"), QStringLiteral("Vehicle"), QStringLiteral("Serial number"),
         QStringLiteral("Leased"), QStringLiteral("Cost paid per"), QStringLiteral("Cost"), QStringLiteral("GST/HST"),
         QStringLiteral("PST"), QStringLiteral("Date available"), QStringLiteral("Date returned")});
    const QString name2 = CStrX(context.company.name2);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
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
    table.header = CsvHeader({QStringLiteral("Form"), QStringLiteral("Vehicle"), QStringLiteral("Serial number"),
                              QStringLiteral("Company name line 2")});
    const QString name2 = CStrX(context.company.name2);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        for (const EmployeePage &page : ElectionPages(rows, context.choices, context.company)) {
            table.append(Leading(rows, context)
                              << (page.bFed ? QStringLiteral("Federal") : QStringLiteral("Quebec"))
                              << Text(rows, QStringLiteral("Description")) << Text(rows, QStringLiteral("SerialNumber"))
                              << name2);
        }
    }
}
