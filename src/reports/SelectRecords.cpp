/*
 * Builds the report's SQL over Employee joined with CVehicle and opens it as a snapshot.
 * BuildReportQuery assembles the statement and its bound parameters from the screen's choices, and
 * OpenReportQuery runs it. SelectRecords first rebuilds the CVehicle work table through CreateCV
 * and then queries; SelectWorkTableRecords queries the table as it stands. Both run under the same
 * Guarded name and give an empty pointer when that fails.
 */
#include "SelectRecords.h"

#include "Database.h"
#include "ErrorHandling.h"
#include "Provinces.h"
#include "ReportWorkTable.h"
#include "Value.h"

namespace {

// Non-negative numbers get a leading space, so company 12 gives "CompanyNumber= 12".
QString SignedNumber(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString OrderOf(ReportSort sort)
{
    switch (sort) {
    case ReportSort::FileNumber: return QStringLiteral("Employee.FileNumber");
    case ReportSort::ProvinceName: return QStringLiteral("Employee.Prov,Employee.Name");
    case ReportSort::DepartmentName: return QStringLiteral("Employee.Department,Employee.Name");
    case ReportSort::Cost: return QStringLiteral("CVehicle.CostType,CVehicle.Cost,Employee.Name");
    case ReportSort::Name: break;
    }
    return QStringLiteral("Employee.Name");
}

} // namespace

namespace {

std::unique_ptr<Recordset> OpenReportQuery(Database &db, const ReportChoices &choices, const ReportCompany &company,
                                           const std::optional<QString> &province)
{
    const ReportQuery query = BuildReportQuery(choices, company, province);
    auto rows = db.OpenRecordset(query.sql, RecordsetType::Snapshot, 0, query.params);
    // Moving to the last row and back makes RecordCount cover every row before callers use it; an
    // empty result is left as it is.
    if (rows->RecordCount() > 0) {
        rows->MoveLast();
        rows->MoveFirst();
    }
    return rows;
}

} // namespace

ReportQuery BuildReportQuery(const ReportChoices &choices, const ReportCompany &company,
                             const std::optional<QString> &province)
{
    ReportQuery query;
    QString &sql = query.sql;
    sql = QStringLiteral("SELECT Employee.*, CVehicle.* FROM Employee INNER JOIN CVehicle ON "
                         "Employee.EmployeeNumber = CVehicle.EmployeeNumber WHERE Employee.CompanyNumber=") +
          SignedNumber(company.companyNumber);
    const bool single = choices.Single();
    if (single)
        sql += QStringLiteral(" AND Employee.EmployeeNumber=") + SignedNumber(company.currentEmployeeNumber);
    // The current year wins when both year flags are set; with neither, no days filter is added.
    if (choices.currentYear)
        sql += QStringLiteral(" AND CVehicle.DaysAvailableCur > 0");
    else if (choices.planningYear)
        sql += QStringLiteral(" AND CVehicle.DaysAvailablePlan > 0");
    // Typed texts are bound, never pasted into the statement.
    if (!province && choices.provinceSelected && !single) {
        sql += QStringLiteral(" AND Employee.Prov=?");
        query.params.append(Value(choices.province));
    } else if (province && IsQuebecProv(*province)) {
        sql += QStringLiteral(" AND Employee.Prov='QC'");
    }
    if (choices.departmentEntered && !single) {
        // Both sides are trimmed, so " Sales" in the box matches "Sales  " in the table.
        sql += QStringLiteral(" AND Trim(Employee.Department)=?");
        query.params.append(Value(choices.department.trimmed()));
    }
    // The employee number breaks ties, so the rows of two employees with the same name are never
    // interleaved.
    sql += QStringLiteral(" ORDER BY ") + OrderOf(choices.sort) + QStringLiteral(",Employee.EmployeeNumber");
    return query;
}

std::unique_ptr<Recordset> SelectRecords(Database &db, const ReportChoices &choices, const ReportCompany &company,
                                         std::int16_t &notCombined, const std::optional<QString> &province)
{
    return Guarded(QStringLiteral("PrintReports.SelectRecords"), std::unique_ptr<Recordset>(), [&] {
        // The work table follows the screen's province choice even when the query asks
        // for Quebec alone. Both read one state of the year.
        const ConsistentRead state(db);
        // notCombined is set only once CreateCV returns; a failure before that leaves the caller's
        // value unchanged.
        notCombined = CreateCV(db, choices, company);
        return OpenReportQuery(db, choices, company, province);
    });
}

std::unique_ptr<Recordset> SelectWorkTableRecords(Database &db, const ReportChoices &choices,
                                                  const ReportCompany &company, const std::optional<QString> &province)
{
    return Guarded(QStringLiteral("PrintReports.SelectRecords"), std::unique_ptr<Recordset>(),
                   [&] { return OpenReportQuery(db, choices, company, province); });
}
