/*
 * Groups adjacent report rows by employee number into summary lines and keeps the company's
 * federal and Quebec totals as it goes. Each row adds its federal TBTotal to the employee's line
 * and, for a Quebec employee, its Quebec TBTotal as well. add hands back the previous employee's
 * line when the number changes. TBSummaryRows walks every row from the first and appends the
 * pending line after the loop.
 */
#include "TBSummaryLines.h"

#include "Functions.h"
#include "Recordset.h"
#include "ReportValues.h"

bool TBSummaryLine::inQuebec() const
{
    // Compared without case, so "qc" and "Qc" also count as Quebec.
    return prov.compare(QLatin1String("QC"), Qt::CaseInsensitive) == 0;
}

TBSummaryLines::TBSummaryLines(bool bCurr, const ReportCompany &company) : m_bCurr(bCurr), m_company(company) {}

std::optional<TBSummaryLine> TBSummaryLines::add(const Recordset &rows)
{
    std::optional<TBSummaryLine> finished;
    const int number = CLngX(rows.field(QStringLiteral("Employee.EmployeeNumber")));
    // m_started keeps the first row from closing the empty default line, even when that row's
    // employee number is 0.
    if (m_started && number != m_current.employeeNumber) {
        finished = m_current;
        m_current = TBSummaryLine();
    }
    // The texts are overwritten on every row, so a line keeps those of its latest row.
    m_started = true;
    m_current.employeeNumber = number;
    m_current.name = CStrX(rows.field(QStringLiteral("Name")));
    m_current.fileNumber = CStrX(rows.field(QStringLiteral("FileNumber")));
    m_current.prov = CStrX(rows.field(QStringLiteral("Prov")));
    m_current.department = CStrX(rows.field(QStringLiteral("Department")));
    // Uses the province just read from this row. Any other province adds a zero Currency to the
    // Quebec sums.
    const Currency que = m_current.inQuebec() ? CalcTBVars(rows, false, m_bCurr, m_company).TBTotal : Currency();
    const Currency fed = CalcTBVars(rows, true, m_bCurr, m_company).TBTotal;
    m_current.federal += fed;
    m_totalFederal += fed;
    m_current.quebec += que;
    m_totalQuebec += que;
    return finished;
}

QList<TBSummaryLine> TBSummaryRows(Recordset &rows, bool bCurr, const ReportCompany &company)
{
    QList<TBSummaryLine> lines;
    if (rows.RecordCount() == 0)
        return lines;
    TBSummaryLines gather(bCurr, company);
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        if (auto line = gather.add(rows))
            lines.append(*line);
    }
    // add never returns the last employee's line, so it is taken from current() here.
    lines.append(gather.current());
    return lines;
}
