/*
 * Opens a session and runs SELECT 1; a Failure's description is returned, and an empty string
 * means the server answered.
 */
#include "ServerCheck.h"

#include "Failure.h"
#include "PgSession.h"

QString CheckServer(const QString &uri)
{
    try {
        PgSession session(uri);
        session.exec(QStringLiteral("SELECT 1"));
        return QString();
    } catch (const Failure &failure) {
        return failure.description;
    }
}
