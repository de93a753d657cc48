#pragma once

#include "ReportChoices.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class Database;
class Recordset;
class Value;
struct ReportCompany;

// The report query and its parameters: Employee joined with CVehicle for the company,
// the employee (kinds 2 and 3 with the current employee), the year's days, the
// province (the province box, or "QC" when `province` says so) and the department,
// in the chosen order. The province and department texts are bound as parameters.
struct ReportQuery {
    QString sql;
    QList<Value> params;
};
ReportQuery BuildReportQuery(const ReportChoices &choices, const ReportCompany &company,
                             const std::optional<QString> &province = std::nullopt);

// Rebuilds CVehicle for the choices (notCombined receives the count of employees whose
// vehicles could not be combined), then opens the report query as a read-only snapshot
// with its row count complete. Failures: "PrintReports.SelectRecords", nullptr.
std::unique_ptr<Recordset> SelectRecords(Database &db, const ReportChoices &choices, const ReportCompany &company,
                                         std::int16_t &notCombined,
                                         const std::optional<QString> &province = std::nullopt);

// The report query alone, on CVehicle as the last SelectRecords for the same choices
// and company left it: the Quebec employees' rows (`province` "QC") are a part of the
// rows the work table already holds, so they need no second rebuild.
// Failures: "PrintReports.SelectRecords", nullptr.
std::unique_ptr<Recordset> SelectWorkTableRecords(Database &db, const ReportChoices &choices,
                                                  const ReportCompany &company,
                                                  const std::optional<QString> &province = std::nullopt);
