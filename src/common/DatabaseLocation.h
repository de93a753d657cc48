#pragma once

#include <QString>

// Where this year's database is: the file in the data folder (the default), or a
// PostgreSQL server named by a libpq connection URI
// ("postgresql://clerk@server:5432/tolvane?sslmode=verify-full"). The environment's
// TOLVANE_DATABASE wins over the location kept in the settings by File > Database
// Location. A password is never kept with the location: libpq finds it in the user's
// own password file (~/.pgpass, or the file PGPASSFILE names).

// True for a postgresql:// or postgres:// location.
bool IsServerLocation(const QString &location);

// The location kept in the settings; empty for the file in the data folder.
QString StoredDatabaseLocation();
void SetStoredDatabaseLocation(const QString &location);
// The value of TOLVANE_DATABASE, trimmed; empty when it is not set.
QString EnvironmentDatabaseLocation();
// The location the program opens: the environment's, else the one kept in the settings.
QString ChosenDatabaseLocation();

// The URI without a password written in it (as "user:secret@" or "password=secret"),
// and that password in `password` when asked.
QString LocationWithoutPassword(const QString &uri, QString *password = nullptr);

// The password file libpq reads: PGPASSFILE, else ~/.pgpass.
QString PasswordFilePath();
// Keeps `password` for the server, port, database and user of `uri` in the password
// file: its line for them is replaced, or one is added. The file is readable by its
// owner only (libpq ignores it otherwise) and is written whole or not at all. Returns
// an empty string when it is written, else the system's reason.
QString SavePassword(const QString &uri, const QString &password);
