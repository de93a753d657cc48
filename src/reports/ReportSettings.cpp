/*
 * Reads and writes the report dialog's choices in the program's "Settings" section. Options use
 * two encodings: GetBool and PutBool store "True" or "False", read without regard to case, and
 * GetCheck and PutCheck store "1" or "0". Groups of exclusive options, such as the Quebec choice
 * and the sort order, are kept as one boolean key per option. Loading keeps the last key in order
 * that reads true, and saving writes each key from whether it matches the choice.
 */
#include "ReportSettings.h"

#include "ProgramState.h"
#include "Settings.h"

namespace {

const QString Section = QStringLiteral("Settings");

QString Get(const char *key, const char *defaultValue)
{
    return GetSetting(ApplicationTitle, Section, QLatin1String(key), QLatin1String(defaultValue));
}

bool GetBool(const char *key, bool defaultValue)
{
    // Any stored text other than "True", in any case, reads as false; a missing key falls back to
    // the default's text.
    return Get(key, defaultValue ? "True" : "False").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool GetCheck(const char *key, bool defaultValue)
{
    // Only exactly "1" reads as checked.
    return Get(key, defaultValue ? "1" : "0") == QLatin1String("1");
}

void PutBool(const QString &key, bool value)
{
    SaveSetting(ApplicationTitle, Section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void PutCheck(const QString &key, bool value)
{
    SaveSetting(ApplicationTitle, Section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Kind1(const ReportChoices &choices)
{
    return choices.iReport == ReportKind::CompanySummaries;
}

} // namespace

ReportChoices LoadReportSettings(ReportKind kind)
{
    ReportChoices choices;
    choices.iReport = kind;
    if (kind != ReportKind::CompanySummaries) {
        // The stored key means "all employees", so it is inverted.
        choices.currentEmployeeOnly = !GetBool("ReportEmpAll", false);
        // Each key that is "True" selects its option; the last one selected stays.
        if (GetBool("ReportQueBoth", true))
            choices.quebec = QuebecReports::Both;
        if (GetBool("ReportQueQueOnly", false))
            choices.quebec = QuebecReports::QuebecOnly;
        if (GetBool("ReportQueFedOnly", false))
            choices.quebec = QuebecReports::FederalOnly;
        // The data-entry form always takes the federal choice, whatever was stored.
        if (kind == ReportKind::DataEntryForm)
            choices.quebec = QuebecReports::FederalOnly;
    } else {
        // Company summaries keep one "1" or "0" key per report, from Report0 up to
        // Report(CompanyReportCount-1).
        for (int i = 0; i < CompanyReportCount; ++i)
            choices.reports[std::size_t(i)] = GetCheck(qPrintable(QStringLiteral("Report%1").arg(i)), false);
    }
    choices.combined = GetCheck("Combined", false);
    choices.currentYear = GetCheck("ReportYearCurr", true);
    // Checking the planning year unchecks the current year.
    choices.planningYear = GetCheck("ReportYearPlan", false);
    if (choices.planningYear)
        choices.currentYear = false;
    const std::pair<const char *, ReportSort> sorts[] = {{"ReportSortName", ReportSort::Name},
                                                         {"ReportSortFile", ReportSort::FileNumber},
                                                         {"ReportSortProv", ReportSort::ProvinceName},
                                                         {"ReportSortDept", ReportSort::DepartmentName},
                                                         {"ReportSortCost", ReportSort::Cost}};
    for (const auto &[key, sort] : sorts) {
        // ReportSortName defaults to true and the others to false, so with no saved keys the sort
        // is by name. When several keys read true, the last in this list wins: name and cost both
        // true gives Cost.
        if (GetBool(key, sort == ReportSort::Name))
            choices.sort = sort;
    }
    // The stored keys mean "all provinces" and "all departments", hence the negation; both default
    // to all.
    choices.provinceSelected = !GetBool("ReportProvAll", true);
    choices.departmentEntered = !GetBool("ReportDeptAll", true);
    choices.province = Get("ReportProvSelected", "");
    choices.department = Get("ReportDeptEntered", "");
    return choices;
}

void SaveReportSettings(const ReportChoices &choices)
{
    // Company summaries have no employee choice, so ReportEmpAll keeps its stored value.
    if (!Kind1(choices))
        PutBool(QStringLiteral("ReportEmpAll"), !choices.currentEmployeeOnly);
    // Only the employee detail report writes the Quebec keys; other kinds leave them as stored,
    // though loading reads them for every kind but company summaries.
    if (choices.iReport == ReportKind::EmployeeDetail) {
        PutBool(QStringLiteral("ReportQueBoth"), choices.quebec == QuebecReports::Both);
        PutBool(QStringLiteral("ReportQueQueOnly"), choices.quebec == QuebecReports::QuebecOnly);
        PutBool(QStringLiteral("ReportQueFedOnly"), choices.quebec == QuebecReports::FederalOnly);
    }
    if (Kind1(choices)) {
        for (int i = 0; i < CompanyReportCount; ++i)
            PutCheck(QStringLiteral("Report%1").arg(i), choices.reports[std::size_t(i)]);
    }
    PutCheck(QStringLiteral("Combined"), choices.combined);
    PutCheck(QStringLiteral("ReportYearCurr"), choices.currentYear);
    PutCheck(QStringLiteral("ReportYearPlan"), choices.planningYear);
    PutBool(QStringLiteral("ReportSortName"), choices.sort == ReportSort::Name);
    PutBool(QStringLiteral("ReportSortFile"), choices.sort == ReportSort::FileNumber);
    PutBool(QStringLiteral("ReportSortProv"), choices.sort == ReportSort::ProvinceName);
    PutBool(QStringLiteral("ReportSortDept"), choices.sort == ReportSort::DepartmentName);
    PutBool(QStringLiteral("ReportSortCost"), choices.sort == ReportSort::Cost);
    PutBool(QStringLiteral("ReportProvAll"), !choices.provinceSelected);
    // The province and department texts are saved even when the "all" option is on, and loading
    // reads them back either way.
    SaveSetting(ApplicationTitle, Section, QStringLiteral("ReportProvSelected"), choices.province);
    PutBool(QStringLiteral("ReportDeptAll"), !choices.departmentEntered);
    SaveSetting(ApplicationTitle, Section, QStringLiteral("ReportDeptEntered"), choices.department);
}
