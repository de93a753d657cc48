/*
 * Sums each employee's taxable benefit over its vehicles for the summary report. EachSummaryRow
 * walks the runs of one employee's adjacent rows through ForEachEmployeeRun, adding each row and
 * handing on the employee when its run ends. SummaryRows collects the employees into a list.
 */
#include "SummaryRows.h"

#include "CompanyReportPage.h"
#include "EmployeeRuns.h"
#include "ReportValues.h"

SummaryReportRows EachSummaryRow(Recordset &rows, bool bCurr, const ReportCompany &company,
                    const std::function<void(const SummaryRow &)> &each)
{
    SummaryReportRows report;
    SummaryRow employee;
    const ReportRowFields fields(rows, bCurr);
    const auto finish = [&] {
        if (each)
            each(employee);
        employee = SummaryRow();
    };
    const auto row = [&](const ReportEmployee &e) {
        SetEmployee(employee, e);
        employee.quebec = IsQuebecProv(e.prov);
        report.quebecColumns = report.quebecColumns || employee.quebec;
        // The Quebec benefit is worked out only for Quebec employees and stays zero for others, so
        // the Quebec total counts Quebec rows alone.
        const Currency quebec =
            employee.quebec ? CalcTBVars(rows, fields, false, bCurr, company).TBTotal : Currency();
        const Currency federal = CalcTBVars(rows, fields, true, bCurr, company).TBTotal;
        employee.federal += federal;
        employee.quebecAmount += quebec;
        report.federalTotal += federal;
        report.quebecTotal += quebec;
    };
    ForEachEmployeeRun(rows, row, finish);
    return report;
}

SummaryReportRows SummaryRows(Recordset &rows, bool bCurr, const ReportCompany &company)
{
    QList<SummaryRow> employees;
    SummaryReportRows report = EachSummaryRow(rows, bCurr, company, [&](const SummaryRow &employee) { employees.append(employee); });
    report.employees = std::move(employees);
    return report;
}
