#include "DatabaseTrouble.h"

#include "EngineError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// True when the file begins as every database file of the engine does.
bool StartsAsDatabase(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

} // namespace

bool IsUnreadableDatabase(const Failure &failure)
{
    // The command opens the file for reading only, so the engine's read-only refusal
    // can only be the recovery it may not run.
    return failure.number == EngineError::NotADatabase || failure.number == EngineError::ReadOnly;
}

QString UnreadableMessage(const QString &path, const Failure &failure)
{
    if (failure.number == EngineError::ReadOnly) {
        // The journal a writer leaves beside the file until its change is finished or undone.
        if (!QFileInfo::exists(path + QStringLiteral("-journal")))
            return QStringLiteral("cannot read the database ") + path + QStringLiteral(": ") + FailureText(failure);
        return QStringLiteral("the database ") + path +
               QStringLiteral(" cannot be read: another program was interrupted while writing to it. Start Tolvane "
                              "once, which finishes the recovery, then run tolvane-report again.");
    }
    if (!StartsAsDatabase(path))
        return QStringLiteral("the file ") + path +
               QStringLiteral(" is not a Tolvane database, or it is damaged beyond repair.");
    return QStringLiteral("the database ") + path +
           QStringLiteral(" is damaged and cannot be read. Database Repair, on the File menu of Tolvane, can mend it.");
}

QString DatabaseFailureMessage(const QString &path, const Failure &failure)
{
    if (IsUnreadableDatabase(failure))
        return UnreadableMessage(path, failure);
    if (IsLockFailure(failure.number))
        return QStringLiteral("the database ") + path + QStringLiteral(" is locked by another program: ") +
               FailureText(failure);
    return QStringLiteral("cannot read the database ") + path + QStringLiteral(": ") + FailureText(failure);
}

QString FailureText(const Failure &failure)
{
    // The engine names the statement it ran where it has no other name for what failed;
    // the statement (from its first word to the last quote) is left out.
    static const QRegularExpression statement(
        QStringLiteral(" ?'\\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|WITH|BEGIN|COMMIT|ROLLBACK|"
                       "SAVEPOINT|RELEASE|VACUUM|ATTACH)\\b.*'"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString description = failure.description;
    description.remove(statement);
    return description + QStringLiteral(" (") + QString::number(failure.number) + QLatin1Char(')');
}
