/*
 * Fills the company and employee pickers from their recordsets. Each loader reads name and number
 * pairs through a clone, sorts them by name without regard to case, and puts each into the list
 * with its number under Qt::UserRole. Errors are reported under the MainScrn names.
 */
#include "PickerLists.h"

#include "DbState.h"
#include "ErrorHandling.h"
#include "Functions.h"

#include <QListWidget>
#include <algorithm>

namespace {

QList<PickerEntry> ReadEntries(const ProgramRecordset &set, const QString &nameField, const QString &numberField)
{
    QList<PickerEntry> entries;
    // No set, no open database or no records gives an empty list, so the picker ends up empty.
    if (!set || !AppDatabase || !AppDatabase->IsOpen() || set->RecordCount() == 0)
        return entries;
    // Walking a clone leaves the shared set's current record where it was.
    const std::unique_ptr<Recordset> clone = set->Clone();
    for (clone->MoveFirst(); !clone->IsEOF(); clone->MoveNext())
        entries.append({CStrX(clone->field(nameField)), CLngX(clone->field(numberField))});
    // Lets go of the read locks the walk took.
    AppDatabase->Idle();
    return entries;
}

void Load(QListWidget *list, const ProgramRecordset &set, const QString &nameField, const QString &numberField)
{
    list->clear();
    FillPicker(list, SortedEntries(ReadEntries(set, nameField, numberField)));
}

} // namespace

QList<PickerEntry> SortedEntries(QList<PickerEntry> entries)
{
    // The stable sort keeps names that compare equal in their given order: "smith" (2) followed by
    // "Smith" (5) stays in that order.
    std::stable_sort(entries.begin(), entries.end(), [](const PickerEntry &a, const PickerEntry &b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

void FillPicker(QListWidget *list, const QList<PickerEntry> &entries)
{
    list->clear();
    for (const PickerEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(Qt::UserRole, entry.number);
    }
}

void LoadCompanies(QListWidget *list)
{
    GuardedVoid(QStringLiteral("MainScrn.LoadCompanies"),
                [&] { Load(list, CompanySet, QStringLiteral("Name1"), QStringLiteral("CompanyNumber")); });
}

void LoadEmployees(QListWidget *list)
{
    GuardedVoid(QStringLiteral("MainScrn.LoadEmployees"),
                [&] { Load(list, EmployeeSet, QStringLiteral("Name"), QStringLiteral("EmployeeNumber")); });
}
