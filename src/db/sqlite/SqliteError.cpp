/*
 * Turns a failed SQLite call into the engine's failure. EngineNumberFor picks the number from the
 * primary result code, and from phrases in SQLite's message for codes it does not list.
 * RaiseSqlite then raises that number with the name the failure should carry: taken from the
 * message where SQLite names it, else the caller's object.
 */
#include "SqliteError.h"

#include <sqlite3.h>

namespace {

// The name that SQLite's message mentions after a prefix ("no such table: main.X").
QString NameAfter(const QString &message, const QString &prefix)
{
    // Example: "no such table: main.Orders" with prefix "no such table:" gives " main.Orders",
    // which is trimmed and then loses its schema prefix, leaving "Orders".
    QString name = message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
    if (name.startsWith(QStringLiteral("main."), Qt::CaseInsensitive))
        name = name.mid(5);
    return name;
}

bool IsOpening(SqlAccess access)
{
    return access == SqlAccess::OpenShared || access == SqlAccess::OpenExclusive;
}

} // namespace

int EngineNumberFor(int rc, const QString &message, SqlAccess access)
{
    using namespace EngineError;
    // Masking with 0xff reduces an extended result code to its primary code, so every SQLITE_IOERR
    // variant lands on DiskError.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return LockFailureNumber(access);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return NotADatabase;
    // The same code means the file itself could not be opened only while opening; at any other
    // time it is taken as a disk failure.
    case SQLITE_CANTOPEN: return IsOpening(access) ? CannotOpenFile : DiskError;
    case SQLITE_READONLY: return ReadOnly;
    case SQLITE_FULL: return DiskFull;
    case SQLITE_IOERR: return DiskError;
    case SQLITE_NOMEM: return ResourcesExceeded;
    case SQLITE_MISMATCH: return ConversionError;
    case SQLITE_CONSTRAINT:
        // A failed CHECK is a zero-length-text rule when SQLite's message names a check ending in
        // ":zls", and any other CHECK means a field too small; every other constraint counts as a
        // duplicate key.
        if (message.contains(QLatin1String("CHECK constraint failed")))
            return message.contains(QLatin1String(":zls")) ? ZeroLengthText : FieldTooSmall;
        return DuplicateKey;
    default: break;
    }
    if (message.contains(QLatin1String("no such table")))
        return TableNotFound;
    if (message.contains(QLatin1String("no such column")))
        return TooFewParameters;
    if (message.contains(QLatin1String("already exists")) || message.contains(QLatin1String("already another table")))
        return TableExists;
    if (message.contains(QLatin1String("ambiguous column name")))
        return AmbiguousField;
    if (message.contains(QLatin1String("no such function")))
        return UndefinedFunction;
    if (message.contains(QLatin1String("duplicate column name")))
        return DuplicateFieldName;
    if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("incomplete input")))
        return SyntaxError;
    return Unclassified;
}

void RaiseSqlite(const QString &message, int rc, SqlAccess access, const QString &object)
{
    const int number = EngineNumberFor(rc, message, access);
    using namespace EngineError;
    switch (number) {
    case TableNotFound: RaiseEngine(number, NameAfter(message, QStringLiteral("no such table:")));
    case TableExists: RaiseEngine(number, object);
    case AmbiguousField: RaiseEngine(number, NameAfter(message, QStringLiteral("ambiguous column name:")));
    case UndefinedFunction: RaiseEngine(number, NameAfter(message, QStringLiteral("no such function:")));
    case ZeroLengthText: {
        QString field = NameAfter(message, QStringLiteral("CHECK constraint failed:"));
        // Example: "CHECK constraint failed: Name:zls" gives "Name:zls", cut at its first colon to
        // the field name "Name".
        RaiseEngine(number, field.left(field.indexOf(QLatin1Char(':'))));
    }
    // An unclassified failure keeps SQLite's own message instead of a name.
    case Unclassified: throw Failure(number, message);
    default: RaiseEngine(number, object);
    }
}
