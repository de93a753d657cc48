#pragma once

#include "Failure.h"

#include <QString>

// What tolvane-report says when the database fails it, in a clerk's words, on one line.

// A failure that means the database cannot be read at all: the file is damaged, or
// another program was interrupted while writing to it and its recovery is pending
// (which a reader that changes nothing cannot do).
bool IsUnreadableDatabase(const Failure &failure);

// The message for a database at `path` that cannot be read (IsUnreadableDatabase):
// that it is damaged and Database Repair can mend it, or that another program was
// interrupted while writing and starting Tolvane once finishes the recovery.
QString UnreadableMessage(const QString &path, const Failure &failure);

// The message for any failure of opening or reading the database at `path`: as
// UnreadableMessage, that another program holds it, or the failure itself.
QString DatabaseFailureMessage(const QString &path, const Failure &failure);

// The failure's description and number, without any statement it ran:
// "Syntax error in query expression. (3075)".
QString FailureText(const Failure &failure);
