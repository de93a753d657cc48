#pragma once

#include "Currency.h"

#include <QList>
#include <QString>
#include <optional>

class Recordset;
struct ReportCompany;

// One line of the taxable benefits summary: an employee's run of adjacent rows, with
// the texts of its latest row and the sums of the rows' TBTotal, federal and Quebec
// (Quebec only for a Quebec employee, else 0). Amounts are unrounded.
struct TBSummaryLine {
    int employeeNumber = 0;
    QString name;
    QString fileNumber;
    QString prov;
    QString department;
    Currency federal;
    Currency quebec;
    bool inQuebec() const;
};

// Gathers the report's rows into employee lines, in row order, and the company's
// totals. The printed summary and its figures for other programs both go through it.
class TBSummaryLines {
  public:
    TBSummaryLines(bool bCurr, const ReportCompany &company);

    // Adds the row on which `rows` stands. When the row belongs to another employee
    // than the rows before it, gives the finished line of those rows.
    std::optional<TBSummaryLine> add(const Recordset &rows);
    // The line being gathered: after the last row, the last employee's line.
    const TBSummaryLine &current() const { return m_current; }

    Currency totalFederal() const { return m_totalFederal; }
    Currency totalQuebec() const { return m_totalQuebec; }

  private:
    bool m_bCurr;
    const ReportCompany &m_company;
    bool m_started = false;
    TBSummaryLine m_current;
    Currency m_totalFederal;
    Currency m_totalQuebec;
};

// Every line of the summary of `rows` for the year (bCurr: 2001, else 2002), from the
// first row; the rows are left past their end.
QList<TBSummaryLine> TBSummaryRows(Recordset &rows, bool bCurr, const ReportCompany &company);
