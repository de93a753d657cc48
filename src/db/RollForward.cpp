#include "RollForward.h"

#include "Database.h"
#include "DaysAvailable.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "ProgramState.h"
#include "TextFunctions.h"
#include "Transaction.h"
#include "WholeFile.h"
#include "WorkstationLock.h"

#include <QFile>
#include <QFileInfo>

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

void CopyLastYearsFile(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to))
        throw Failure(75, QStringLiteral("Path/File access error"));
    // A read-only original must not leave this year's copy read-only.
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::ReadOwner);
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

void RollForwardFile(const QString &path, bool bringForward)
{
    std::unique_ptr<Database> db = Database::Open(path, true);
    Transaction transaction(*db, true);
    RollAll(*db, bringForward);
    transaction.Commit();
    db->Idle();
    db->Close();
}

QString BringForwardWorkFile(const QString &thisYear)
{
    return StripFileName(Value(QFileInfo(thisYear).absoluteFilePath())) + QStringLiteral("/_ROLLFWD.MDB");
}

QString BackupFileFor(const QString &thisYear)
{
    const QFileInfo info(thisYear);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bak");
}

void BringForwardFile(const QString &lastYear, const QString &thisYear, bool bringForward)
{
    WorkstationLock lock(thisYear);
    TakeWholeFile(lock, thisYear);
    const QString workFile = BringForwardWorkFile(thisYear);
    RemoveDatabaseFile(workFile);
    try {
        CopyLastYearsFile(lastYear, workFile);
        RollForwardFile(workFile, bringForward);
        // Nobody but this run knows the work file, so its lock file can go with it.
        QFile::remove(WorkstationLock::FileFor(workFile));
        ReplaceDatabaseFile(workFile, thisYear, BackupFileFor(thisYear));
    } catch (...) {
        try {
            RemoveDatabaseFile(workFile);
            QFile::remove(WorkstationLock::FileFor(workFile));
        } catch (...) {
            // The first failure is the one to report; the work file is removed next time.
        }
        throw;
    }
}

bool RollForward(const QString &lastYear)
{
    bool done = false;
    GuardedVoid(QStringLiteral("TlvW.RollForward"), [&] {
        DatabasePath = ProgramFile(QStringLiteral("Tlv2001.mdb"));
        const bool bringForward = Confirm(RollForwardQuestion(), QStringLiteral("Bring Planning Information Forward?"));
        BringForwardFile(lastYear, DatabasePath, bringForward);
        done = true;
    });
    return done;
}
