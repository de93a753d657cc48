#pragma once

#include <QString>

// Connects to the server at `uri` as Tolvane would and asks it one question. Returns
// an empty string when it answered, else what went wrong, in a clerk's words (the
// server and database named, never a password).
QString CheckServer(const QString &uri);
