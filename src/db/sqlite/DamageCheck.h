#pragma once

#include <QString>

class Database;

// The engine's quick check of an open database: every page of every table read and
// the structure of each checked, through the database's own connection, so it waits
// for other programs' locks as any read does. "ok" when the file is sound, else the
// damage found, one line each. Raises the engine's failure when the file cannot be
// read at all (3049 when it is damaged beyond that).
QString QuickCheck(Database &db);
