/*
 * Opens databases on the engine a location names, and shows server locations without passwords.
 * OpenConnection parses the location first. A server location opens a PgConnection; any other
 * location is taken as a file path and opens a SqliteConnection.
 */
#include "Connection.h"

#include "DatabaseLocation.h"
#include "PgConnection.h"
#include "SqliteConnection.h"

#include <QRegularExpression>

namespace {

// The server's location as a message may show it: never with a password, whether in
// the user part or in the options after "?".
QString ShownLocation(const QString &location)
{
    // Everything from the first "?" on is dropped, so options such as a password in the query
    // never show.
    QString shown = location.left(location.indexOf(QLatin1Char('?')) < 0 ? location.size()
                                                                           : location.indexOf(QLatin1Char('?')));
    static const QRegularExpression password(QStringLiteral("^([a-z]+://[^:@/]*):[^@/]*@"),
                                             QRegularExpression::CaseInsensitiveOption);
    return shown.replace(password, QStringLiteral("\\1@"));
}

} // namespace

void Connection::setBusyTimeout(int ms)
{
    // A closed connection fails with 3420.
    if (!isOpen())
        RaiseEngine(EngineError::ObjectClosed);
    m_busyTimeoutMs = ms;
    busyTimeoutChanged();
}

std::optional<ServerLocation> ServerLocation::Parse(const QString &location)
{
    if (!IsServerLocation(location))
        return std::nullopt;
    ServerLocation server;
    const qsizetype mark = location.lastIndexOf(QLatin1Char('#'));
    server.uri = mark < 0 ? location : location.left(mark);
    server.schema = mark < 0 ? QString() : location.mid(mark + 1).trimmed();
    // A missing or blank schema falls back to tlv2001.
    if (server.schema.isEmpty())
        server.schema = QStringLiteral("tlv2001");
    return server;
}

QString ServerLocation::shown() const
{
    return ShownLocation(uri) + QLatin1Char('#') + schema;
}

std::shared_ptr<Connection> OpenConnection(const QString &location, Connection::Mode mode, int busyTimeoutMs)
{
    if (const std::optional<ServerLocation> server = ServerLocation::Parse(location))
        return std::make_shared<PgConnection>(*server, mode, busyTimeoutMs);
    return std::make_shared<SqliteConnection>(location, mode, busyTimeoutMs);
}
