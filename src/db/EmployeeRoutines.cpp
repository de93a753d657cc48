/*
 * Keeps the main window and the Employee and Vehicle screens in step with the employee and vehicle
 * record sets, telling the windows through the hooks so it works whether they exist or not. The
 * routines that touch the windows run their body inside GuardedVoid under their own name.
 * OpenVehicleRecordset rebuilds VehicleSet from the current company and employee, then the vehicle
 * list and, optionally, the Vehicle screen.
 */
#include "EmployeeRoutines.h"

#include <QCoreApplication>

#include "DbHooks.h"
#include "DbState.h"
#include "ErrorHandling.h"

QString EmployeeCountText(qsizetype count)
{
    if (count == 0)
        return QCoreApplication::translate("Database", " (No employees) ");
    return (count > 1 ? QCoreApplication::translate("Database", " %1 employees ")
                      : QCoreApplication::translate("Database", " %1 employee "))
        .arg(count);
}

void ShowCurrentEmployeeName()
{
    GuardedVoid(QStringLiteral("Employee.ShowCurrentEmployeeName"), [] {
        const QString name =
            HasCurrentRecord(EmployeeSet) ? FieldText(EmployeeSet->field(QStringLiteral("Name"))) : QString();
        // The count is read only while the set and database are open; otherwise it shows as no
        // employees.
        const qsizetype count = EmployeeSet && AppDatabase && AppDatabase->IsOpen() ? EmployeeSet->RecordCount() : 0;
        dbHooks().onEmployeeName(name, EmployeeCountText(count));
        dbHooks().onVehicleCaption(QCoreApplication::translate("Database", "Vehicle Information - %1").arg(name));
    });
}

void OpenVehicleRecordset(const QString &order, bool refresh)
{
    GuardedVoid(QStringLiteral("Employee.OpenVehicleRecordset"), [&] {
        // With no current company or employee the number is -9999, so the query is still built and
        // run.
        const int company = CurrentNumberOr9999(CompanySet, QStringLiteral("CompanyNumber"));
        const int employee = CurrentNumberOr9999(EmployeeSet, QStringLiteral("EmployeeNumber"));
        VehicleSet.reset();
        VehicleSet = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Vehicle WHERE CompanyNumber = ") +
                                               QString::number(company) + QStringLiteral(" AND EmployeeNumber = ") +
                                               QString::number(employee) + QStringLiteral(" ORDER BY ") + order,
                                           RecordsetType::Dynaset, RecordsetOption::SeeChanges);
        dbHooks().showVehicleList();
        if (refresh)
            RefreshVehicleForm();
    });
}

void RefreshVehicleForm()
{
    GuardedVoid(QStringLiteral("Employee.RefreshVehicleForm"), [] { dbHooks().refreshVehicleForm(); });
}

bool SelectEmployeesCurrentVehicle()
{
    if (!VehicleSet || VehicleSet->RecordCount() == 0)
        return false;
    const int number = HasCurrentRecord(EmployeeSet)
                           ? int(EmployeeSet->field(QStringLiteral("CurrentVehicleNumber")).numberAsDouble())
                           : 0;
    VehicleSet->FindFirst(QStringLiteral("VehicleNumber=") + QString::number(number));
    if (!VehicleSet->NoMatch())
        return true;
    // When no vehicle matches, the first one is made current so VehicleSet still stands on a
    // record.
    VehicleSet->MoveFirst();
    return false;
}
