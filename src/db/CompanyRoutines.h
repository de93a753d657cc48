#pragma once

#include <QString>
#include <optional>

// Routines on the company cursor that work whether or not the Company screen is open.

// The main window's caption: the application title, " - " and the given name, or
// the current company's Name1; the title alone when no company is current.
void ShowCurrentCompanyName(const std::optional<QString> &name = std::nullopt);
QString CompanyCaption(const std::optional<QString> &name = std::nullopt);
// Opens EmployeeSet over the current company's employees, in `order`; its first
// employee becomes current, the Employee screen follows, then the vehicles.
void OpenEmployeeRecordset(const QString &order = QStringLiteral("Name"));
// Stores the current company's number (or "0" when the open database has none) as the
// company to open next time. Without an open database the stored number stays.
void SaveCurrentCompany();
