#pragma once

#include <QString>

class WorkstationLock;

// Operations that put a whole new database file in the place of another. The file in
// place is only ever replaced by one rename of a finished, checked file, so a failure
// or a crash at any moment leaves either the old file or the new one, never a mix.

// Takes the workstation lock of the database at `path` exclusively, waiting as long as
// the running operation allows. 3196 naming the file when other programs have it open,
// 3356 when one holds it exclusively.
void TakeWholeFile(WorkstationLock &lock, const QString &path);

// Removes a database file that is not in use, with the journal SQLite may have left
// beside it. Nothing to do when it is missing; a removal that fails raises 75 naming
// the file.
void RemoveDatabaseFile(const QString &path);

// Puts the finished file `replacement` in the place of `target` with one rename,
// after writing it to disk. When `backup` is given and `target` exists, the file in
// place is first kept under `backup` as well (an earlier backup is replaced). A step
// that fails raises 75 naming the file, and `target` stays as it was.
void ReplaceDatabaseFile(const QString &replacement, const QString &target, const QString &backup = QString());

// The result of SQLite's integrity check of the file: "ok" when sound. Raises the
// engine's failure when the file cannot be read at all (3049 when it is not a database).
QString IntegrityCheck(const QString &path);
// The same check without comparing indexes with their tables: it reads every page
// once, so it is quick enough to run at each opening.
QString QuickCheck(const QString &path);

// Whether the file begins as every SQLite database does; false when it cannot be read.
bool HasDatabaseHeader(const QString &path);

// A failure of the file system, number 75: "Path/File access error: ", the file's path
// and the system's reason for the last call that failed (errno).
[[noreturn]] void RaiseFileError(const QString &path);
