#include "OpenDatabase.h"

#include "CompanyRoutines.h"
#include "DbState.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "ProgramState.h"
#include "RollForward.h"
#include "Settings.h"
#include "TblSetup.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace {

void CopyLastYearsFile(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to))
        throw Failure(75, QStringLiteral("Path/File access error"));
    // A read-only original must not leave this year's copy read-only.
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::ReadOwner);
}

void OpenAndSelectCompany()
{
    CloseAppDatabase();
    DatabasePath = ProgramFile(QStringLiteral("Tlv2001.mdb"));
    const QString lastYear = ProgramFile(QStringLiteral("Tlv2000.mdb"));
    if (!QFileInfo::exists(DatabasePath)) {
        if (!QFileInfo::exists(lastYear)) {
            // Text is stored as UTF-8 and compared without regard to case, which is what
            // the engine's general sort order gave the original file format.
            Database::Create(DatabasePath)->Close();
        } else {
            CopyLastYearsFile(lastYear, DatabasePath);
            RollForward();
        }
    }
    AppDatabase = Database::Open(DatabasePath);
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

void OpenDatabase()
{
    try {
        OpenAndSelectCompany();
    } catch (const Failure &failure) {
        if (failure.number != EngineError::FileInUse) {
            ErrorMsg(failure, QStringLiteral("TlvW.OpenDatabase"));
            return;
        }
        MsgBox(failure.description + QStringLiteral(" (") + QString::number(failure.number) +
                   QStringLiteral(")\n\nThe Tolvane database file may be opened exclusively by another user.  "
                                  "Correct the problem and start Tolvane again.  OK to exit."),
               MsgButtons::OK, MsgIcon::Exclamation, ApplicationTitle);
        prompts().endProgram();
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("TlvW.OpenDatabase"));
    }
}
