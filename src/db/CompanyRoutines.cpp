/*
 * Keeps the company and employee cursors in step with the screens and settings. Each routine runs
 * inside GuardedVoid under "Company.<name>", so a failure goes through the shared error handling
 * instead of escaping. OpenEmployeeRecordset reads the current company from CompanySet. It
 * rebuilds EmployeeSet, then passes control on: first the Employee screen, then the employee name,
 * then the vehicle set. The caption and the saved company both come from whichever CompanySet
 * record is current.
 */
#include "CompanyRoutines.h"

#include "DbHooks.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "ErrorHandling.h"
#include "ProgramState.h"
#include "Settings.h"

QString CompanyCaption(const std::optional<QString> &name)
{
    // A given name wins even when a company is current.
    if (name)
        return ApplicationTitle + QStringLiteral(" - ") + *name;
    if (HasCurrentRecord(CompanySet))
        return ApplicationTitle + QStringLiteral(" - ") + FieldText(CompanySet->field(QStringLiteral("Name1")));
    return ApplicationTitle;
}

void ShowCurrentCompanyName(const std::optional<QString> &name)
{
    GuardedVoid(QStringLiteral("Company.ShowCurrentCompanyName"),
                [&] { dbHooks().onCompanyCaption(CompanyCaption(name)); });
}

void OpenEmployeeRecordset(const QString &order)
{
    GuardedVoid(QStringLiteral("Company.OpenEmployeeRecordset"), [&] {
        // The company number comes from CurrentNumberOr9999 and filters the employees.
        const int company = CurrentNumberOr9999(CompanySet, QStringLiteral("CompanyNumber"));
        // The old set is released before the new one is opened, so both are never held at once.
        EmployeeSet.reset();
        EmployeeSet = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Employee WHERE CompanyNumber = ") +
                                                QString::number(company) + QStringLiteral(" ORDER BY ") + order,
                                            RecordsetType::Dynaset, RecordsetOption::SeeChanges);
        // The first record becomes current only when there are rows; an empty set is left without
        // a current record.
        if (EmployeeSet->RecordCount() > 0)
            EmployeeSet->MoveFirst();
        // The screen is refreshed before the name and the vehicles, which depend on the new
        // current employee.
        dbHooks().refreshEmployeeForm();
        ShowCurrentEmployeeName();
        OpenVehicleRecordset();
    });
}

void SaveCurrentCompany()
{
    GuardedVoid(QStringLiteral("Company.SaveCurrentCompany"), [] {
        // Without an open company set (the database could not be opened) there is no
        // current company to speak of: the one remembered from the last run stays.
        if (!CompanySet || !AppDatabase || !AppDatabase->IsOpen())
            return;
        // An open database with no current company stores "0".
        const QString number = HasCurrentRecord(CompanySet)
                                   ? QString::number(CurrentNumberOr9999(CompanySet, QStringLiteral("CompanyNumber")))
                                   : QStringLiteral("0");
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"), number);
    });
}
