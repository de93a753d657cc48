#pragma once

#include <QString>

// Routines on the employee and vehicle cursors that work whether or not the Employee
// and Vehicle screens are open.

// The main window's employee name and count, and the Vehicle screen's caption.
void ShowCurrentEmployeeName();
// " 1 employee ", " 12 employees ", " (No employees) ".
QString EmployeeCountText(qsizetype count);
// Opens VehicleSet over the current employee's vehicles, standing on the first; the
// Employee screen's vehicle list is rebuilt and, with refresh, the Vehicle screen.
void OpenVehicleRecordset(const QString &order = QStringLiteral("DateAvailable DESC, Description"),
                          bool refresh = true);
// Shows the current vehicle on the Vehicle screen, or hides it when there is none.
void RefreshVehicleForm();
// Makes the vehicle named by the employee's CurrentVehicleNumber current, else the
// first; false when it was not found (for the Employee screen's vehicle list).
bool SelectEmployeesCurrentVehicle();
