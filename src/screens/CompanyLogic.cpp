/*
 * Writes and adds company records, and carries a company's changes over to its employees and their
 * vehicles. ForEachRecord walks a Recordset from its first record and stops when the visitor
 * returns false. Its PutBack guard puts the cursor back however the walk ends, so a caller's set
 * keeps its current record. AnySalesperson, ClearSalespersons and SetSalespersonVehicleCost all
 * walk through it. The last two open a Transaction before the walk and reach Commit only when the
 * walk returns without throwing.
 */
#include "CompanyLogic.h"

#include "AmountText.h"
#include "Database.h"
#include "Functions.h"
#include "RecordEdit.h"

#include <QCoreApplication>

namespace {

// Walks the whole set from its first record and then puts its cursor back.
template <class Visit> void ForEachRecord(Recordset &set, Visit &&visit)
{
    // A bookmark is taken only when the cursor sits on a record; before the first record or past
    // the last there is nothing to mark.
    const bool onRecord = !set.IsBOF() && !set.IsEOF();
    const Bookmark here = onRecord ? set.GetBookmark() : Bookmark{};
    struct PutBack {
        Recordset &set;
        bool onRecord;
        Bookmark here;
        // This runs on every exit: an empty set, a visitor that stops early, or a throw. A cursor
        // that was on no record ends on the first record when the set has one.
        ~PutBack()
        {
            // A destructor that throws while another exception is already unwinding ends the
            // program, so failures while restoring the cursor are swallowed here.
            try {
                if (onRecord)
                    set.SetBookmark(here);
                else if (set.RecordCount() > 0)
                    set.MoveFirst();
            } catch (...) {
                // The walk's own failure is the one the caller reports.
            }
        }
    } putBack{set, onRecord, here};
    if (set.RecordCount() == 0)
        return;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (!visit(set))
            break;
    }
}

} // namespace

QString UnnamedCompany()
{
    return QCoreApplication::translate("Screens", "(Unnamed company)");
}

bool StoredTrue(const Value &value)
{
    return CB2Chk(value) == Qt::Checked;
}

void WriteCompany(Recordset &companies, const CompanyEntries &entries)
{
    EditRecord(companies, [&] {
        companies.setField(QStringLiteral("FileNumber"), entries.fileNumber);
        companies.setField(QStringLiteral("Name1"), entries.name1);
        companies.setField(QStringLiteral("Name2"), entries.name2);
        companies.setField(QStringLiteral("Address1"), entries.address1);
        companies.setField(QStringLiteral("Address2"), entries.address2);
        companies.setField(QStringLiteral("City"), entries.city);
        companies.setField(QStringLiteral("Prov"), entries.prov);
        companies.setField(QStringLiteral("Postal"), entries.postal);
        companies.setField(QStringLiteral("Dealership"), entries.dealership);
        companies.setField(QStringLiteral("PayPeriods"), CIntX(entries.payPeriods));
        companies.setField(QStringLiteral("AveCostCurr"), CCurX(entries.aveCostCurr));
        companies.setField(QStringLiteral("AveCostPlan"), CCurX(entries.aveCostPlan));
        // Stored as whole numbers by the field's type.
        companies.setField(QStringLiteral("PayPeriodsToDateCur"), CCurX(entries.payPeriodsToDateCur));
        companies.setField(QStringLiteral("PayPeriodsToDatePlan"), CCurX(entries.payPeriodsToDatePlan));
    });
    companies.SetBookmark(companies.LastModified());
}

void AddCompany(Recordset &companies)
{
    companies.AddNew();
    companies.Update();
    companies.SetBookmark(companies.LastModified());
}

bool AnySalesperson(Recordset &employees)
{
    // found is overwritten on each record, and the visitor stops at the first true one. With three
    // employees where only the second is a salesperson, the walk ends after the second with found
    // true.
    bool found = false;
    ForEachRecord(employees, [&](Recordset &set) {
        found = StoredTrue(set.field(QStringLiteral("Salesperson")));
        return !found;
    });
    return found;
}

void ClearSalespersons(Database &database, Recordset &employees)
{
    Transaction transaction(database);
    ForEachRecord(employees, [](Recordset &set) {
        // Only salespersons are edited; every other employee is passed over without Edit.
        if (StoredTrue(set.field(QStringLiteral("Salesperson")))) {
            set.Edit();
            set.setField(QStringLiteral("Salesperson"), false);
            set.Update();
        }
        return true;
    });
    transaction.Commit();
}

bool AverageCostInRange(const QString &typed)
{
    if (IsEmptyString(typed))
        return true;
    const std::optional<Currency> read = ReadAmount(typed);
    if (!read)
        return false;
    // With this bound, -0.01 is refused, 0 and 999,999,999.99 pass, and 1,000,000,000.00 is
    // refused.
    const Currency cost = *read;
    // 999,999,999.99 written as cents, then in the ten-thousandths money is kept in.
    return cost >= Currency() && cost <= Currency::fromRaw(999'999'999'99LL * 100);
}

bool AverageCostChanged(const Value &stored, const QString &typed)
{
    if (stored.isNull())
        return false;
    // The two are compared as amounts after CCurX, not as text.
    return CCurX(stored) != CCurX(typed);
}

void SetSalespersonVehicleCost(Database &database, Recordset &employees, qint32 companyNumber, Currency cost)
{
    Transaction transaction(database);
    ForEachRecord(employees, [&](Recordset &set) {
        if (StoredTrue(set.field(QStringLiteral("Salesperson")))) {
            // One statement runs per salesperson; it changes the vehicles whose EmployeeNumber
            // matches that employee and whose CompanyNumber matches companyNumber.
            database.Execute(QStringLiteral("UPDATE Vehicle SET Cost=? WHERE EmployeeNumber=? AND CompanyNumber=?"),
                             {cost, CLngX(set.field(QStringLiteral("EmployeeNumber"))), companyNumber});
        }
        return true;
    });
    transaction.Commit();
}
