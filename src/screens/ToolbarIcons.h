#pragma once

#include <QIcon>

// Small drawn icons for the record screens' toolbars, where the platform's style has
// none that fits: a building (companies), a person (employees), a car (vehicles) and
// a printer (reports).
QIcon CompanyIcon();
QIcon EmployeeIcon();
QIcon VehicleIcon();
QIcon PrintIcon();
