/*
 * Runs SQLite's quick_check on the database's connection and gathers every row it reports into
 * text, one line per row. When stepping ends in anything but SQLITE_DONE, the engine's message is
 * read before the statement is finalized, and it is raised with the database's name.
 */
#include "DamageCheck.h"

#include "Connection.h"
#include "Database.h"

#include <QStringList>
#include <sqlite3.h>

QString QuickCheck(Database &db)
{
    Connection &connection = db.connection();
    sqlite3_stmt *statement = connection.prepare(QStringLiteral("PRAGMA quick_check"), SqlAccess::Read);
    QStringList found;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        found.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    // The message is read before finalize, while it still belongs to this step.
    const QString message = QString::fromUtf8(sqlite3_errmsg(connection.handle()));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        connection.raise(rc, message, SqlAccess::Read, db.Name());
    return found.join(QLatin1Char('\n'));
}
