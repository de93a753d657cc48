/*
 * Turns a server's refusal into the engine's failure numbers and descriptions, and words the
 * message for a server that cannot be reached. PgEngineNumberFor maps the SQLSTATE to a number;
 * RaisePg then takes the description's subject from the server's message, the constraint or the
 * caller's object, by number. The connection message chooses its advice by whether the answer
 * speaks of a certificate.
 */
#include "PgError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The first double-quoted name in the server's message ('relation "tlv2001.Nowhere"
// does not exist'), without its schema.
QString QuotedName(const QString &message)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    const QRegularExpressionMatch match = quoted.match(message);
    // Empty when nothing is quoted, and mid(0) below keeps it empty; 'tlv2001.Nowhere' becomes
    // 'Nowhere'.
    const QString name = match.hasMatch() ? match.captured(1) : QString();
    // The year's schema is no part of the name the user knows.
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

// The name in a function's signature ('function nz(integer) does not exist').
QString FunctionName(const QString &message)
{
    // The characters right after 'function ' up to the parenthesis: 'function nz(integer)' gives
    // 'nz'.
    static const QRegularExpression function(QStringLiteral("function ([^(\\s]+)\\("));
    const QRegularExpressionMatch match = function.match(message);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

int PgEngineNumberFor(const QString &sqlState, const QString &constraint, SqlAccess access)
{
    using namespace EngineError;
    const QString cls = sqlState.left(2);
    // Lock timeout, serialization failure, deadlock and cancelled statement all count as lock
    // failures, whose number LockFailureNumber picks from the access.
    if (sqlState == QLatin1String("55P03") || sqlState == QLatin1String("40001") ||
        sqlState == QLatin1String("40P01") || sqlState == QLatin1String("57014"))
        return LockFailureNumber(access);
    // Exact states are tested before their classes, so 22001 and 22003 never reach ConversionError
    // nor 23514 DuplicateKey.
    if (sqlState == QLatin1String("22001") || sqlState == QLatin1String("22003"))
        return FieldTooSmall;
    // A check constraint whose name ends ':zls' reports ZeroLengthText; any other failed check
    // reports FieldTooSmall.
    if (sqlState == QLatin1String("23514"))
        return constraint.endsWith(QLatin1String(":zls")) ? ZeroLengthText : FieldTooSmall;
    if (cls == QLatin1String("23"))
        return DuplicateKey;
    if (cls == QLatin1String("22"))
        return ConversionError;
    if (sqlState == QLatin1String("42P01"))
        return TableNotFound;
    if (sqlState == QLatin1String("42703"))
        return TooFewParameters;
    if (sqlState == QLatin1String("42P07"))
        return TableExists;
    if (sqlState == QLatin1String("42702"))
        return AmbiguousField;
    if (sqlState == QLatin1String("42883"))
        return UndefinedFunction;
    if (sqlState == QLatin1String("42701"))
        return DuplicateFieldName;
    if (sqlState == QLatin1String("42601"))
        return SyntaxError;
    if (sqlState == QLatin1String("25006"))
        return ReadOnly;
    if (sqlState == QLatin1String("42501"))
        return NoPermission;
    if (sqlState == QLatin1String("53100"))
        return DiskFull;
    if (sqlState == QLatin1String("53200"))
        return ResourcesExceeded;
    // Connection, intervention and system classes count as disk errors; 57014 was already taken as
    // a lock failure above.
    if (cls == QLatin1String("08") || cls == QLatin1String("57") || cls == QLatin1String("58"))
        return DiskError;
    return Unclassified;
}

void RaisePg(const QString &sqlState, const QString &message, const QString &constraint, SqlAccess access,
             const QString &object)
{
    const int number = PgEngineNumberFor(sqlState, constraint, access);
    using namespace EngineError;
    switch (number) {
    case TableNotFound:
    case AmbiguousField: RaiseEngine(number, QuotedName(message));
    case UndefinedFunction: RaiseEngine(number, FunctionName(message));
    // The constraint name up to its colon is the subject: 'Notes:zls' gives 'Notes'.
    case ZeroLengthText: RaiseEngine(number, constraint.left(constraint.indexOf(QLatin1Char(':'))));
    // No engine text fits, so the server's own message is the description.
    case Unclassified: throw Failure(number, message);
    default: RaiseEngine(number, object);
    }
}

QString ConnectionFailureMessage(const QString &server, const QString &database, const QString &answer)
{
    // An empty answer shows as '-', and a full stop is added unless it already ends with one or a
    // question mark.
    QString said = answer.simplified();
    if (said.isEmpty())
        said = QStringLiteral("-");
    if (!said.endsWith(QLatin1Char('.')) && !said.endsWith(QLatin1Char('?')))
        said += QLatin1Char('.');
    // With sslmode=verify-full (or verify-ca) the server must prove who it is: a running
    // server that cannot is no matter of the location's spelling.
    if (said.contains(QLatin1String("certificate"), Qt::CaseInsensitive))
        return QCoreApplication::translate(
                   "Database", "Cannot open the database '%1' on the server %2: the server did not prove that it is "
                               "that server. The check answered: %3 Ask your administrator to check the server's "
                               "certificate and the authority that this workstation trusts (sslrootcert in the "
                               "database location, or ~/.postgresql/root.crt).")
            .arg(database, server, said);
    return QCoreApplication::translate(
               "Database", "Cannot open the database '%1' on the server %2. The server answered: %3 Check that the "
                           "server is running and that the database location is right (File menu, Database "
                           "Location...), or ask your administrator.")
        .arg(database, server, said);
}

void RaiseConnectionFailure(int number, const QString &server, const QString &database, const QString &answer)
{
    throw Failure(number, ConnectionFailureMessage(server, database, answer));
}
