#pragma once

class QWidget;

// The main window's Company, Employee and Vehicles commands. The menus, the top bar's
// buttons and the record screens' toolbars (through Commands()) run the same
// routines. Each reports an unexpected failure under "MainScrn.<entry>_Click" and
// stops; what it had already deleted stays deleted.

// Company New: the Company screen forward, with a new company.
void CompanyNew();
// Company Edit (and the "Companies" buttons): after the Vehicle and Employee
// ask-to-save questions, the Company screen forward on the current company; a new
// company when there is none; unsaved edits on the screen stay.
void CompanyEdit();
// Company Select: the company picker, modal over `parent`.
void CompanySelect(QWidget *parent);
// Company Delete: asks, then removes the company's vehicles, its employees and the
// company; the next company in name order becomes current.
void CompanyDelete();

void EmployeeNew();
void EmployeeEdit();
void EmployeeSelect(QWidget *parent);
// Asks (unless bSilentDelete), removes the employee's vehicles and the employee; the
// next employee becomes current.
void EmployeeDelete();

void VehiclesNew();
void VehiclesEdit();
void VehiclesDelete();
