#include "OpenDatabase.h"

#include <QCoreApplication>

#include "Compaction.h"
#include "CompanyRoutines.h"
#include "Connection.h"
#include "DatabaseLocation.h"
#include "DbState.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "LockWait.h"
#include "ProgramState.h"
#include "RollForward.h"
#include "Salvage.h"
#include "Settings.h"
#include "TblSetup.h"
#include "Transaction.h"
#include "WholeFile.h"
#include "FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace {

bool Writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// SQLite writes a journal beside the database for every change, and the workstation
// lock lives in a file beside it too: a folder that cannot be written lets the
// program read but never save, and leaves an older table structure as it was.
// Says so, naming the folder or file, and ends the program.
bool RefusedForWriting(const QString &databasePath)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    QString text;
    if (!Writable(folder))
        text = QCoreApplication::translate(
                   "Database",
                   "Tolvane cannot write in the folder %1, which holds its database %2.  Allow writing in that "
                   "folder and start Tolvane again.  OK to exit.")
                   .arg(QDir::toNativeSeparators(folder), QFileInfo(databasePath).fileName());
    else if (QFileInfo::exists(databasePath) && !Writable(databasePath))
        text = QCoreApplication::translate(
                   "Database", "Tolvane cannot write to its database %1.  Allow writing to that file and start Tolvane "
                               "again.  OK to exit.")
                   .arg(QDir::toNativeSeparators(databasePath));
    if (text.isEmpty())
        return false;
    MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, ApplicationTitle);
    prompts().endProgram(ExitStatus::Failure);
    return true;
}

// The work files of a compaction, a repair or a bring-forward that was killed, or whose
// own clean-up failed, can be as large as the database. Holding the workstation lock
// shared proves that no such operation is running now, in this program or another.
void RemoveStaleWorkFiles(const QString &databasePath)
{
    const QStringList workFiles{CompactionWorkFile(databasePath), SalvageWorkFile(databasePath),
                                BringForwardWorkFile(databasePath)};
    const bool any = std::any_of(workFiles.cbegin(), workFiles.cend(), [](const QString &file) {
        return QFileInfo::exists(file) || QFileInfo::exists(file + QStringLiteral("-journal"));
    });
    if (!any)
        return;
    FileLock lock(databasePath);
    if (!lock.tryTake(WorkstationLock::Mode::Shared))
        return;
    // A work file that cannot be removed now is no reason to keep the program from
    // starting: the next run of its operation removes it before it begins.
    IgnoringFailures([&] {
        for (const QString &file : workFiles) {
            RemoveDatabaseFile(file);
            // Only the run that made the work file ever locked it.
            QFile::remove(FileLock::FileFor(file));
        }
    });
}

// Makes this year's file ready in the program folder: brought forward from last year's
// when there is one, else made empty. False when a bring-forward failed (reported).
bool PrepareYearFile()
{
    DatabasePath = ProgramFile(QStringLiteral("Tlv2001.mdb"));
    const QString lastYear = ProgramFile(QStringLiteral("Tlv2000.mdb"));
    if (RefusedForWriting(DatabasePath))
        return false;
    RemoveStaleWorkFiles(DatabasePath);
    if (!QFileInfo::exists(DatabasePath)) {
        if (!QFileInfo::exists(lastYear)) {
            // Text is stored as UTF-8 and compared without regard to case, which is what
            // the engine's general sort order gave the original file format.
            Database::Create(DatabasePath)->Close();
        } else if (!RollForward(lastYear)) {
            // Reported; this year's file was not made, so the next start offers it again.
            return false;
        }
    }
    return true;
}

// This year's database on the server: its schema there, made empty when the server
// has none yet. False, with the program ended, when the server refuses to make it to
// the role this workstation connects with.
bool PrepareYearOnServer(const QString &location)
{
    const ServerLocation server = *ServerLocation::Parse(location);
    DatabasePath = server.toString();
    try {
        Database::Open(DatabasePath)->Close();
    } catch (const Failure &failure) {
        if (failure.number != EngineError::FileNotFound)
            throw;
        try {
            Database::Create(DatabasePath)->Close();
        } catch (const Failure &refused) {
            if (refused.number != EngineError::NoPermission)
                throw;
            MsgBox(YearNeedsOwnerMessage(server.shown()), MsgButtons::OK, MsgIcon::Critical, ApplicationTitle);
            prompts().endProgram(ExitStatus::Failure);
            return false;
        }
    }
    return true;
}

void OpenAndSelectCompany()
{
    CloseAppDatabase();
    const QString chosen = ChosenDatabaseLocation();
    const bool server = IsServerLocation(chosen);
    if (server ? !PrepareYearOnServer(chosen) : !PrepareYearFile())
        return;
    // Opening, the structure check with its rebuilds and the first record sets wait
    // for other programs' locks a few seconds in all.
    LockWait wait;
    AppDatabase = Database::Open(DatabasePath);
    // A damaged file is reported as such before anything reads or rebuilds its tables;
    // a server keeps its own pages whole.
    if (!server && QuickCheck(DatabasePath) != QLatin1String("ok"))
        RaiseEngine(EngineError::NotADatabase, DatabasePath);
    // The structure check with its rebuilds and the first record sets are one
    // transaction (each rebuild a savepoint within it): an opening that fails at any
    // step, or ends the program, leaves the file exactly as it found it, instead of
    // keeping the tables rebuilt before the step that failed.
    Transaction opening(AppDb());
    TblSetupAll();
    CompanySet = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM Company ORDER BY Name1"), RecordsetType::Dynaset,
                                       RecordsetOption::SeeChanges);
    const int saved = SavedCompanyNumber();
    if (CompanySet->RecordCount() > 0) {
        if (saved <= 0) {
            CompanySet->MoveFirst();
        } else {
            CompanySet->FindFirst(QStringLiteral("CompanyNumber=") + QString::number(saved));
            if (CompanySet->NoMatch())
                CompanySet->MoveFirst();
        }
    }
    ShowCurrentCompanyName();
    OpenEmployeeRecordset();
    opening.Commit();
}

} // namespace

int SavedCompanyNumber()
{
    const double saved =
        GetSettingNumber(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"), 0.0);
    const double whole = std::nearbyint(saved);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return 0;
    return int(whole);
}

QString UnreadableDatabaseAdvice(const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    if (!HasDatabaseHeader(path))
        return QCoreApplication::translate(
                   "Database",
                   "The file %1 is not a Tolvane database.  Restore it from a backup.  The file was left as it "
                   "was.")
            .arg(file);
    return QCoreApplication::translate(
               "Database",
               "The database file %1 is damaged.  Database Repair on the File menu can mend it.  The file was "
               "left as it was.")
        .arg(file);
}

void OpenDatabase()
{
    try {
        OpenAndSelectCompany();
    } catch (const Failure &failure) {
        if (failure.number == EngineError::NotADatabase) {
            // No screen may read a file that is damaged; Database Repair opens it itself.
            CloseAppDatabase();
            ErrorMsg(Failure(failure.number, EngineDescription(failure.number, QDir::toNativeSeparators(DatabasePath))),
                     QStringLiteral("TlvW.OpenDatabase"), UnreadableDatabaseAdvice(DatabasePath));
            return;
        }
        if (failure.number != EngineError::FileInUse) {
            ErrorMsg(failure, QStringLiteral("TlvW.OpenDatabase"));
            return;
        }
        MsgBox(failure.description + QStringLiteral(" (") + QString::number(failure.number) + QStringLiteral(")\n\n") +
                   QCoreApplication::translate("Database",
                                               "The Tolvane database file may be opened exclusively by another user.  "
                                               "Correct the problem and start Tolvane again.  OK to exit."),
               MsgButtons::OK, MsgIcon::Exclamation, ApplicationTitle);
        prompts().endProgram(ExitStatus::Failure);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("TlvW.OpenDatabase"));
    }
}
