/*
 * Brings last year's database forward as this year's. It checks last year's file in stages, from
 * the file system to the SQLite header, an integrity check and the fields the update needs. It
 * asks whether planning figures carry over, then copies the file into a work file beside this
 * year's. The work file is rolled one year in a single transaction, then one replace puts it in
 * place of this year's file and keeps that file as a backup. Any failure removes the work file and
 * is raised as it came; RollForward is the guarded entry that reports it.
 */
#include "RollForward.h"

#include <QCoreApplication>

#include "Database.h"
#include "DaysAvailable.h"
#include "DbState.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "FileFields.h"
#include "FileLock.h"
#include "ProgramState.h"
#include "SqlText.h"
#include "TextFunctions.h"
#include "Transaction.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Anything that is not a number counts as not positive, so a missing planned average cost leaves
// the current one as it is.
bool Positive(const Value &value)
{
    return value.isNumber() && value.numberAsDouble() > 0.0;
}

// Sets each current-year field from its planning field (or 0), then the planning field to 0.
void MovePlanToCurrent(Recordset &set, bool bringForward, const QList<std::pair<const char *, const char *>> &moves)
{
    // The planning value is read into the current field before the planning field is cleared; the
    // other order would carry 0 forward. Example: plan 12 with bringForward gives current 12 and
    // plan 0; without it, current 0 and plan 0.
    for (const auto &[current, plan] : moves) {
        const QString planName = QString::fromLatin1(plan);
        set.setField(QString::fromLatin1(current), bringForward ? set.field(planName) : Value(0));
        set.setField(planName, Value(0));
    }
}

// Visits every record of `table` through an editable dynaset and writes each back with Update
// after `roll` has changed it. There is no filter, so every record is rolled.
template <class Roll> void RollTable(Database &db, const QString &table, Roll &&roll)
{
    std::unique_ptr<Recordset> set = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QuoteName(table), RecordsetType::Dynaset);
    for (; !set->IsEOF(); set->MoveNext()) {
        set->Edit();
        roll(*set);
        set->Update();
    }
}

// The fields the update reads and writes, by table.
const QList<std::pair<QString, QStringList>> &RolledFields()
{
    // Has to name every field RollAll reads or writes, so that CheckLastYearsFields rejects a file
    // before the copy rather than failing partway through the roll. DateAvailable and DateReturned
    // are only read, for the vehicle's next days available.
    static const QList<std::pair<QString, QStringList>> fields{
        {QStringLiteral("Company"),
         {QStringLiteral("PayPeriodsToDateCur"), QStringLiteral("PayPeriodsToDatePlan"), QStringLiteral("AveCostCurr"),
          QStringLiteral("AveCostPlan")}},
        {QStringLiteral("Employee"),
         {QStringLiteral("PayPeriodsToDateCur"), QStringLiteral("PayPeriodsToDatePlan"), QStringLiteral("TBIncludedCur"),
          QStringLiteral("TBIncludedPlan"), QStringLiteral("TBIncludedQCur"), QStringLiteral("TBIncludedQPlan")}},
        {QStringLiteral("Vehicle"),
         {QStringLiteral("DaysAvailableCur"), QStringLiteral("DaysAvailablePlan"), QStringLiteral("TotalKmCur"),
          QStringLiteral("TotalKmPlan"), QStringLiteral("PersonalKmCur"), QStringLiteral("PersonalKmPlan"),
          QStringLiteral("SBCReimbCur"), QStringLiteral("SBCReimbPlan"), QStringLiteral("OpCostReimbCur"),
          QStringLiteral("OpCostReimbPlan"), QStringLiteral("ActualCostCur"), QStringLiteral("ActualCostPlan"),
          QStringLiteral("DateAvailable"), QStringLiteral("DateReturned")}},
    };
    return fields;
}

// `text` names the file as %1.
[[noreturn]] void RaiseBadLastYear(int number, const QString &lastYear, const QString &text)
{
    throw Failure(number, text.arg(QDir::toNativeSeparators(lastYear)));
}

// The tables and fields the update needs, read from the file itself (without a lock
// file or any other trace beside it): a file that lacks them is named, with what it
// lacks, before anything is copied.
void CheckLastYearsFields(const QString &lastYear)
{
    // FieldsInFile returns one list per table asked for, in the same order, so `t` pairs each list
    // with its table. An empty list means the table is absent. Example: a file with Company
    // intact, Employee without TBIncludedQPlan and no Vehicle table fails with
    // "Employee.TBIncludedQPlan, Vehicle". Only a file with none of the three tables fails as not
    // a database.
    QStringList tables;
    for (const auto &[table, fields] : RolledFields())
        tables.append(table);
    const QList<QStringList> inFile = FieldsInFile(lastYear, tables);
    QStringList missing;
    int tablesFound = 0;
    qsizetype t = 0;
    for (const auto &[table, fields] : RolledFields()) {
        const QStringList &has = inFile[t++];
        if (has.isEmpty()) {
            missing.append(table);
            continue;
        }
        ++tablesFound;
        for (const QString &field : fields) {
            if (!has.contains(field.toLower()))
                missing.append(table + QLatin1Char('.') + field);
        }
    }
    if (tablesFound == 0)
        RaiseBadLastYear(EngineError::NotADatabase, lastYear,
                         QCoreApplication::translate(
                             "Database",
                             "The 2000 database %1 is not a Tolvane database: it holds no companies, employees or "
                             "vehicles."));
    if (!missing.isEmpty())
        throw Failure(EngineError::ItemNotFound,
                      QCoreApplication::translate(
                          "Database", "The 2000 database %1 is not a Tolvane database of that year: it lacks %2.")
                          .arg(QDir::toNativeSeparators(lastYear), missing.join(QStringLiteral(", "))));
}

// Copies in 1 MiB chunks. Each chunk is written until all of its bytes are out, because write may
// take only part of a buffer. O_TRUNC overwrites whatever the target held.
void CopyLastYearsFile(const QString &from, const QString &to)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(to).absolutePath());
    const QString source = QDir::toNativeSeparators(from);
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        throw Failure(75, QCoreApplication::translate("Database", "Tolvane could not read the 2000 database %1: %2.")
                              .arg(source, in.errorString()));
    }
    // Written through the system's calls, so that a full disk is told by its own words.
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Every write failure, an open that failed included, ends here. It closes the descriptor if
    // there is one and names the source, the target folder and the system's reason.
    auto writeFailed = [&](int reason) {
        if (fd != -1)
            ::close(fd);
        throw Failure(75, QCoreApplication::translate(
                              "Database", "Tolvane could not copy the 2000 database %1 into the folder %2: %3.")
                              .arg(source, folder, QString::fromLocal8Bit(strerror(reason))));
    };
    if (fd == -1)
        writeFailed(errno);
    QByteArray buffer;
    while (!(buffer = in.read(1 << 20)).isEmpty()) {
        qsizetype done = 0;
        while (done < buffer.size()) {
            const ssize_t written = ::write(fd, buffer.constData() + done, size_t(buffer.size() - done));
            // A write interrupted by a signal before writing anything is simply retried.
            if (written < 0 && errno == EINTR)
                continue;
            // A write that returns 0 made no progress; it is reported as a full disk rather than
            // looping forever.
            if (written <= 0)
                writeFailed(written < 0 ? errno : ENOSPC);
            done += written;
        }
    }
    // An empty read ends the loop both at end of file and on a read error, so the error state
    // tells the two apart.
    if (in.error() != QFileDevice::NoError) {
        ::close(fd);
        throw Failure(75, QCoreApplication::translate("Database", "Tolvane could not read the 2000 database %1: %2.")
                              .arg(source, in.errorString()));
    }
    // close can itself report a failed write, so a close that fails fails the copy too.
    if (::close(fd) != 0) {
        const int reason = errno;
        writeFailed(reason);
    }
}

// The three tables are rolled in turn inside the caller's transaction. A company's average cost
// takes its planned value only when that value is above zero, whether or not planning figures are
// brought forward. The planned average cost is not cleared.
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
        // This must follow the move. Done first, the newly computed days would be carried into the
        // current field and then cleared from the planning field.
        vehicle.setField(QStringLiteral("DaysAvailablePlan"),
                         Value(DaysAvailNext(vehicle.field(QStringLiteral("DateAvailable")),
                                             vehicle.field(QStringLiteral("DateReturned")))));
    });
}

} // namespace

QString RollForwardQuestion()
{
    return QCoreApplication::translate(
        "Database", "The permanent information (companies, employees and vehicles) entered in the 2000 Tolvane "
                    "program has been brought forward into the 2001 Tolvane database.\n\nIf you entered planning "
                    "information for the year 2001 (kilometers, reimbursements, pay periods to date, etc.) in "
                    "the 2000 program, you have the option to bring it forward so that last year's PLANNING "
                    "information becomes this year's CURRENT information.  Select Yes to bring this information "
                    "forward, or No to set current year values to zero.\n\n");
}

// Commit comes only after all three tables are rolled, so an exception from any of them leaves the
// Transaction uncommitted.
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
    // A fixed work name in the folder that StripFileName gives for this year's absolute path. Any
    // run can therefore find and remove a leftover.
    return StripFileName(Value(QFileInfo(thisYear).absoluteFilePath())) + QStringLiteral("/_ROLLFWD.MDB");
}

QString BackupFileFor(const QString &thisYear)
{
    // Example: "/x/Tlv2001.mdb" gives "/x/Tlv2001.bak"; completeBaseName keeps inner dots, so
    // "a.b.mdb" gives "a.b.bak".
    const QFileInfo info(thisYear);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bak");
}

// The checks run from cheapest to costliest and each raises on the first fault. The folder test
// comes before the existence test because a folder also exists. The open proves the file is
// readable, and the size and header tests come before any SQLite check.
void CheckLastYearsFile(const QString &lastYear)
{
    const QFileInfo info(lastYear);
    if (info.isDir())
        RaiseBadLastYear(75, lastYear,
                         QCoreApplication::translate("Database", "The 2000 database %1 is a folder, not a file."));
    if (!info.exists())
        RaiseBadLastYear(EngineError::FileNotFound, lastYear,
                         QCoreApplication::translate("Database", "The 2000 database %1 is missing."));
    QFile file(lastYear);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(75, QCoreApplication::translate("Database", "Tolvane could not read the 2000 database %1: %2.")
                              .arg(QDir::toNativeSeparators(lastYear), file.errorString()));
    file.close();
    if (info.size() == 0)
        RaiseBadLastYear(
            EngineError::NotADatabase, lastYear,
            QCoreApplication::translate("Database", "The 2000 database %1 is empty: it is not a Tolvane database."));
    if (!HasDatabaseHeader(lastYear))
        RaiseBadLastYear(EngineError::NotADatabase, lastYear,
                         QCoreApplication::translate("Database", "The 2000 database %1 is not a Tolvane database."));
    QString check;
    // A lock failure is raised as it is, since it says another program holds the file and not that
    // the file is damaged. Any other failure's text stands in for the check result and so fails
    // it.
    try {
        check = QuickCheck(lastYear);
    } catch (const Failure &failure) {
        if (IsLockFailure(failure.number))
            throw;
        check = failure.description;
    }
    if (check != QLatin1String("ok"))
        RaiseBadLastYear(EngineError::NotADatabase, lastYear,
                         QCoreApplication::translate(
                             "Database",
                             "The 2000 database %1 is damaged, so it cannot be brought forward.  Restore it from a "
                             "backup."));
    CheckLastYearsFields(lastYear);
}

// `lock` and the whole-file hold last until the function returns, covering the copy, the roll and
// the replace. A leftover work file from an earlier run is removed before the copy. Last year's
// file is checked here as well, so a direct caller gets the same checks as RollForward.
void BringForwardFile(const QString &lastYear, const QString &thisYear, bool bringForward)
{
    FileLock lock(thisYear);
    TakeWholeFile(lock, thisYear);
    const QString workFile = BringForwardWorkFile(thisYear);
    RemoveDatabaseFile(workFile);
    CheckLastYearsFile(lastYear);
    try {
        CopyLastYearsFile(lastYear, workFile);
        RollForwardFile(workFile, bringForward);
        // Nobody but this run knows the work file, so its lock file can go with it.
        QFile::remove(FileLock::FileFor(workFile));
        ReplaceDatabaseFile(workFile, thisYear, BackupFileFor(thisYear));
    } catch (...) {
        // A failure while cleaning up is swallowed so that `throw` re-raises the original failure
        // and not the cleanup's.
        try {
            RemoveDatabaseFile(workFile);
            QFile::remove(FileLock::FileFor(workFile));
        } catch (...) {
            // The first failure is the one to report; the work file is removed next time.
        }
        throw;
    }
}

bool RollForward(const QString &lastYear)
{
    bool done = false;
    // A failure thrown inside is reported under "TlvW.RollForward" and leaves `done` false, so the
    // caller gets false. DatabasePath is set first and keeps the program file's path whatever
    // happens next.
    GuardedVoid(QStringLiteral("TlvW.RollForward"), [&] {
        DatabasePath = ProgramFile(QStringLiteral("Tlv2001.mdb"));
        // A file that cannot be brought forward is said to be so before anything is asked.
        CheckLastYearsFile(lastYear);
        // Either answer still rolls the file; No only sets current figures to zero instead of
        // bringing planning figures forward.
        const bool bringForward = Confirm(
            RollForwardQuestion(), QCoreApplication::translate("Database", "Bring Planning Information Forward?"));
        BringForwardFile(lastYear, DatabasePath, bringForward);
        done = true;
    });
    return done;
}
