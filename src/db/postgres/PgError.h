#pragma once

#include "EngineError.h"

#include <QString>

// The engine failure that a server's refusal stands for, so that callers see the same
// numbers and texts as on the file. `sqlState` is the five-character SQLSTATE,
// `message` the server's primary message, `constraint` the constraint it names (if
// any); `object` names the table or statement for the failure's description.
int PgEngineNumberFor(const QString &sqlState, const QString &constraint, SqlAccess access);
[[noreturn]] void RaisePg(const QString &sqlState, const QString &message, const QString &constraint, SqlAccess access,
                          const QString &object = QString());

// A server that cannot be reached, refused the connection or dropped it: failure
// `number` (3051 when opening, 3043 when the connection is lost later) with a message
// that names the server and the database (never the password), says what the server
// answered and what to do.
[[noreturn]] void RaiseConnectionFailure(int number, const QString &server, const QString &database,
                                         const QString &answer);
QString ConnectionFailureMessage(const QString &server, const QString &database, const QString &answer);
