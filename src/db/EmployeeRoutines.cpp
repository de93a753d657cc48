#include "EmployeeRoutines.h"

#include "DbHooks.h"
#include "DbState.h"
#include "ErrorHandling.h"

QString EmployeeCountText(qsizetype count)
{
    if (count == 0)
        return QStringLiteral(" (No employees) ");
    return QLatin1Char(' ') + QString::number(count) + QStringLiteral(" employee") +
           (count > 1 ? QStringLiteral("s ") : QStringLiteral(" "));
}

void ShowCurrentEmployeeName()
{
    GuardedVoid(QStringLiteral("Employee.ShowCurrentEmployeeName"), [] {
        const QString name =
            HasCurrentRecord(EmployeeSet) ? FieldText(EmployeeSet->field(QStringLiteral("Name"))) : QString();
        const qsizetype count = EmployeeSet && AppDatabase && AppDatabase->IsOpen() ? EmployeeSet->RecordCount() : 0;
        dbHooks().onEmployeeName(name, EmployeeCountText(count));
        dbHooks().onVehicleCaption(QStringLiteral("Vehicle Information - ") + name);
    });
}

void OpenVehicleRecordset(const QString &order, bool refresh)
{
    GuardedVoid(QStringLiteral("Employee.OpenVehicleRecordset"), [&] {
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
    VehicleSet->MoveFirst();
    return false;
}
