#include "RollForward.h"

#include "Database.h"
#include "DaysAvailable.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "ProgramState.h"

namespace {

bool Positive(const Value &value)
{
    return value.isNumber() && value.numberAsDouble() > 0.0;
}

// Sets each current-year field from its planning field (or 0), then the planning field to 0.
void MovePlanToCurrent(Recordset &set, bool bringForward, const QList<std::pair<const char *, const char *>> &moves)
{
    for (const auto &[current, plan] : moves) {
        const QString planName = QString::fromLatin1(plan);
        set.setField(QString::fromLatin1(current), bringForward ? set.field(planName) : Value(0));
        set.setField(planName, Value(0));
    }
}

template <class Roll> void RollTable(Database &db, const QString &table, Roll &&roll)
{
    std::unique_ptr<Recordset> set = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, RecordsetType::Dynaset);
    for (; !set->IsEOF(); set->MoveNext()) {
        set->Edit();
        roll(*set);
        set->Update();
    }
}

void RollAll(Database &db, bool bringForward)
{
    RollTable(db, QStringLiteral("Company"), [&](Recordset &company) {
        MovePlanToCurrent(company, bringForward, {{"PayPeriodsToDateCur", "PayPeriodsToDatePlan"}});
        const Value averagePlan = company.field(QStringLiteral("AveCostPlan"));
        if (Positive(averagePlan))
            company.setField(QStringLiteral("AveCostCurr"), averagePlan);
    });
    RollTable(db, QStringLiteral("Employee"), [&](Recordset &employee) {
        MovePlanToCurrent(employee, bringForward,
                          {{"PayPeriodsToDateCur", "PayPeriodsToDatePlan"},
                           {"TBIncludedCur", "TBIncludedPlan"},
                           {"TBIncludedQCur", "TBIncludedQPlan"}});
    });
    RollTable(db, QStringLiteral("Vehicle"), [&](Recordset &vehicle) {
        MovePlanToCurrent(vehicle, bringForward,
                          {{"DaysAvailableCur", "DaysAvailablePlan"},
                           {"TotalKmCur", "TotalKmPlan"},
                           {"PersonalKmCur", "PersonalKmPlan"},
                           {"SBCReimbCur", "SBCReimbPlan"},
                           {"OpCostReimbCur", "OpCostReimbPlan"},
                           {"ActualCostCur", "ActualCostPlan"}});
        vehicle.setField(QStringLiteral("DaysAvailablePlan"),
                         Value(DaysAvailNext(vehicle.field(QStringLiteral("DateAvailable")),
                                             vehicle.field(QStringLiteral("DateReturned")))));
    });
}

} // namespace

QString RollForwardQuestion()
{
    return QStringLiteral("The permanent information (companies, employees and vehicles) entered in the 2000 Tolvane "
                          "program has been brought forward into the 2001 Tolvane database.\n\nIf you entered planning "
                          "information for the year 2001 (kilometers, reimbursements, pay periods to date, etc.) in "
                          "the 2000 program, you have the option to bring it forward so that last year's PLANNING "
                          "information becomes this year's CURRENT information.  Select Yes to bring this information "
                          "forward, or No to set current year values to zero.\n\n");
}

void RollForward()
{
    GuardedVoid(QStringLiteral("TlvW.RollForward"), [] {
        DatabasePath = ProgramFile(QStringLiteral("Tlv2001.mdb"));
        const bool bringForward = Confirm(RollForwardQuestion(), QStringLiteral("Bring Planning Information Forward?"));
        std::unique_ptr<Database> db = Database::Open(DatabasePath, true);
        // One transaction for speed; a failure still keeps the records rolled so far.
        db->BeginTrans();
        try {
            RollAll(*db, bringForward);
        } catch (...) {
            db->CommitTrans();
            throw;
        }
        db->CommitTrans();
        db->Idle();
        db->Close();
    });
}
