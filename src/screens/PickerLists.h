#pragma once

#include <QList>
#include <QString>

class QListWidget;

// One entry of a picker's list: the name shown and the record number it stands for.
struct PickerEntry {
    QString text;
    qint32 number = 0;
};

// The entries in the order the pickers list them: alphabetical without regard to
// case; entries with the same name stay apart, in the order given.
QList<PickerEntry> SortedEntries(QList<PickerEntry> entries);
// Replaces the list's entries; each carries its number under Qt::UserRole.
void FillPicker(QListWidget *list, const QList<PickerEntry> &entries);

// The company picker's list: every company of CompanySet (Name1, CompanyNumber),
// read through a clone so that the current company does not move.
// Failures: "MainScrn.LoadCompanies".
void LoadCompanies(QListWidget *list);
// The employee picker's list: every employee of EmployeeSet (Name, EmployeeNumber).
// Failures: "MainScrn.LoadEmployees".
void LoadEmployees(QListWidget *list);
