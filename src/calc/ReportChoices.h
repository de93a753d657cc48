#pragma once

#include "Language.h"

#include <QString>
#include <array>
#include <cstdint>

// Everything the report screen lets the user choose, as plain values. The screen fills
// it from its controls and settings; the record selection, the report work table and
// the run read it, so they work the same without the screen.

// The three kinds of report screen.
enum class ReportKind : std::int16_t { CompanySummaries = 1, EmployeeDetail = 2, DataEntryForm = 3 };

// "Sort Employees By": name, file number, province + name, department + name,
// purchase / lease cost.
enum class ReportSort { Name, FileNumber, ProvinceName, DepartmentName, Cost };

// "Quebec Employees" (employee detailed computation only).
enum class QuebecReports { Both, FederalOnly, QuebecOnly };

// The company reports, in the order of their check boxes.
enum class CompanyReport {
    TBSummary = 0,
    EmployeeList = 1,
    PayPeriod = 2,
    RemittableGST = 3,
    RemittableQST = 4,
    SlipAmounts = 5,
};
constexpr int CompanyReportCount = 6;

struct ReportChoices {
    ReportKind iReport = ReportKind::CompanySummaries;

    // Kinds 2 and 3: the current employee only (the first option) rather than the
    // entire company. Kind 1 always reports on the whole company.
    bool currentEmployeeOnly = true;

    // "Select:" a province (else all provinces), with the province box's text.
    bool provinceSelected = false;
    QString province;
    // "Enter:" a department (else all departments), with the department box's text.
    bool departmentEntered = false;
    QString department;

    // "Current year (2001)" and "Planning year (2002)"; the screen keeps at most one set.
    bool currentYear = true;
    bool planningYear = false;

    // "Combine vehicles where possible".
    bool combined = false;

    ReportSort sort = ReportSort::Name;

    // Kind 1: which of the company reports to print, indexed by CompanyReport.
    std::array<bool, CompanyReportCount> reports{};

    // Kind 2: which of the federal and Quebec detail reports a Quebec employee gets.
    QuebecReports quebec = QuebecReports::Both;

    // Kind 3: "Print a single blank form"; kind 2: "Print election forms".
    bool blankForm = false;

    // "Language": the language the reports are printed in, the interface's unless chosen.
    Language language = CurrentLanguage();

    // The current employee alone is reported: kinds 2 and 3 with the first option.
    // The province and department choices and the sort order are then not used.
    bool Single() const
    {
        return (iReport == ReportKind::EmployeeDetail || iReport == ReportKind::DataEntryForm) && currentEmployeeOnly;
    }
    bool Report(CompanyReport report) const { return reports[std::size_t(report)]; }
    // Kind 3 with "Print a single blank form": one form, whatever the selection holds.
    bool SingleBlankForm() const { return iReport == ReportKind::DataEntryForm && blankForm; }
};
