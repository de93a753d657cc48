#pragma once

#include "EngineError.h"

// Raises the engine failure that SQLite's result code and message stand for.
// `object` names the file or table the statement worked on.
[[noreturn]] void RaiseSqlite(const QString &message, int rc, SqlAccess access, const QString &object = QString());

// The number for SQLite's code and message, without raising.
int EngineNumberFor(int rc, const QString &message, SqlAccess access);
