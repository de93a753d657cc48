/*
 * Turns the engine's failure numbers into translated descriptions, raises them as Failure, and
 * sorts lock conflicts by what a statement was doing. DescriptionTemplate holds one text per
 * number, some with a %1 place for a file, table or field name; EngineDescription fills that place
 * and RaiseEngine throws the result with its number. Every number LockFailureNumber can give is
 * one that IsLockFailure accepts.
 */
#include "EngineError.h"

#include <QCoreApplication>

namespace {

// Each text is looked up in the "Database" translation context, so a translated build shows its
// own wording; the texts that name an item keep %1 for EngineDescription to fill.
QString DescriptionTemplate(int number)
{
    using namespace EngineError;
    switch (number) {
    case InvalidArgument: return QCoreApplication::translate("Database", "Invalid argument.");
    case UpdateWithoutEdit:
        return QCoreApplication::translate("Database", "Update or CancelUpdate without AddNew or Edit.");
    case NoCurrentRecord: return QCoreApplication::translate("Database", "No current record.");
    case DuplicateKey:
        return QCoreApplication::translate(
            "Database", "The changes you requested to the table were not successful because they would create "
                        "duplicate values in the index, primary key, or relationship.");
    case FileNotFound: return QCoreApplication::translate("Database", "Could not find file '%1'.");
    case DiskFull: return QCoreApplication::translate("Database", "Not enough space on disk.");
    case ReadOnly: return QCoreApplication::translate("Database", "Cannot update. Database or object is read-only.");
    case NoPermission:
        return QCoreApplication::translate(
            "Database", "You do not have the necessary permissions to use the '%1' object. Have your system "
                        "administrator or the person who created this object establish the appropriate permissions "
                        "for you.");
    case NotInTransaction:
        return QCoreApplication::translate(
            "Database", "You tried to commit or rollback a transaction without first beginning a transaction.");
    case ResourcesExceeded: return QCoreApplication::translate("Database", "System resource exceeded.");
    case TableLockedForRead:
        return QCoreApplication::translate("Database", "The table '%1' is already opened exclusively by another user.");
    case TableExists: return QCoreApplication::translate("Database", "Table '%1' already exists.");
    case DiskError: return QCoreApplication::translate("Database", "Disk or network error.");
    case InvalidPath: return QCoreApplication::translate("Database", "'%1' is not a valid path.");
    case FileInUse: return QCoreApplication::translate("Database", "Could not use '%1'; file already in use.");
    case NotADatabase:
        return QCoreApplication::translate("Database",
                                           "Cannot open database '%1'. It may not be a database that your application "
                                           "recognizes, or the file may be corrupt.");
    case CannotRepair: return QCoreApplication::translate("Database", "Couldn't repair this database.");
    case CannotOpenFile:
        return QCoreApplication::translate(
            "Database", "Cannot open the file '%1'. It is already opened exclusively by another user, or "
                        "you need permission to view its data.");
    // This text names a count of one as it stands; nothing is filled in.
    case TooFewParameters: return QCoreApplication::translate("Database", "Too few parameters. Expected 1.");
    case SyntaxError: return QCoreApplication::translate("Database", "Syntax error in query expression '%1'.");
    case TableNotFound:
        return QCoreApplication::translate(
            "Database", "Cannot find the input table or query '%1'. Make sure it exists and that its name is "
                        "spelled correctly.");
    case AmbiguousField:
        return QCoreApplication::translate(
            "Database", "The specified field '%1' could refer to more than one table listed in the FROM "
                        "clause of your SQL statement.");
    case UndefinedFunction: return QCoreApplication::translate("Database", "Undefined function '%1' in expression.");
    case FieldNotUpdatable: return QCoreApplication::translate("Database", "Cannot update '%1'; field not updatable.");
    case UnknownInsertField:
        return QCoreApplication::translate(
            "Database", "The INSERT INTO statement contains the following unknown field name: '%1'. Make "
                        "sure you have typed the name correctly, and try the operation again.");
    case InvalidBookmark: return QCoreApplication::translate("Database", "Not a valid bookmark.");
    case FieldTooSmall:
        return QCoreApplication::translate(
            "Database", "The field is too small to accept the amount of data you attempted to add.  Try "
                        "inserting or pasting less data.");
    case RecordDeleted: return QCoreApplication::translate("Database", "Record is deleted.");
    case DuplicateFieldName: return QCoreApplication::translate("Database", "Cannot define field more than once.");
    case NoFields: return QCoreApplication::translate("Database", "No field defined--cannot append TableDef or Index.");
    case DatabaseInUse:
        return QCoreApplication::translate("Database",
                                           "The database '%1' is already in use by another person or process.");
    case DatabaseExists: return QCoreApplication::translate("Database", "Database already exists.");
    case TableLocked:
        return QCoreApplication::translate("Database", "Couldn't lock table '%1'; currently in use by another user.");
    case InvalidFieldType: return QCoreApplication::translate("Database", "Invalid field data type.");
    case RecordLocked:
        return QCoreApplication::translate("Database", "Couldn't update; currently locked by another user.");
    case ItemNotFound: return QCoreApplication::translate("Database", "Item not found in this collection.");
    case ZeroLengthText: return QCoreApplication::translate("Database", "Field '%1' cannot be a zero-length string.");
    case OpenedExclusively:
        return QCoreApplication::translate(
            "Database", "You attempted to open a database that is already opened exclusively by another user.");
    case ObjectClosed: return QCoreApplication::translate("Database", "Object invalid or no longer set.");
    case ConversionError: return QCoreApplication::translate("Database", "Data type conversion error.");
    // An unknown number, Unclassified among them, gets the bare %1 place, so its description is
    // just the item passed in: EngineDescription(3000, "locked") gives "locked", and with no item
    // the description is empty.
    default: return QStringLiteral("%1");
    }
}

} // namespace

int LockFailureNumber(SqlAccess access)
{
    // An opener that wants the file shared meets 3045, an exclusive opener 3196, a read 3008, a
    // write 3260 and a definition change 3212.
    switch (access) {
    case SqlAccess::OpenShared: return EngineError::FileInUse;
    case SqlAccess::OpenExclusive: return EngineError::DatabaseInUse;
    case SqlAccess::Read: return EngineError::TableLockedForRead;
    case SqlAccess::Write: return EngineError::RecordLocked;
    case SqlAccess::Schema: return EngineError::TableLocked;
    }
    // Reached only for an SqlAccess value outside the five named ones; it falls back to the write
    // failure.
    return EngineError::RecordLocked;
}

QString EngineDescription(int number, const QString &item)
{
    // For example, EngineDescription(3010, "Vehicle") gives "Table 'Vehicle' already exists."; the
    // item is ignored for texts without %1.
    QString text = DescriptionTemplate(number);
    // The check keeps arg() from being called on a text with no place marker, which Qt reports as
    // a warning.
    return text.contains(QLatin1String("%1")) ? text.arg(item) : text;
}

void RaiseEngine(int number, const QString &item)
{
    // The Failure carries both the number, which callers test, and the filled description for
    // display.
    throw Failure(number, EngineDescription(number, item));
}

bool IsLockFailure(int number)
{
    using namespace EngineError;
    // OpenedExclusively counts as a lock failure too, though LockFailureNumber never returns it;
    // the remaining numbers, such as 3022 for a duplicate key, are not lock failures.
    return number == FileInUse || number == DatabaseInUse || number == OpenedExclusively ||
           number == TableLockedForRead || number == RecordLocked || number == TableLocked;
}
