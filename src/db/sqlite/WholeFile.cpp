/*
 * Handles a database as a whole file: taking its workstation lock exclusively, removing it,
 * putting a replacement in its place and checking its contents. A replacement is first synced to
 * disk, and the old file is optionally kept under a backup name. After the rename, the folder is
 * synced so the rename itself is on disk. The checks open their own read-only SQLite connection.
 */
#include "WholeFile.h"

#include <QCoreApplication>

#include "Database.h"
#include "EngineError.h"
#include "SqliteError.h"
#include "LockWait.h"
#include "WorkstationLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

void RaiseFileError(const QString &path)
{
    // errno is read here, so a caller must raise before any other call can change it.
    throw Failure(75, QCoreApplication::translate("Database", "Path/File access error: %1 (%2)")
                          .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(errno))));
}

namespace {

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes the file's data (or the folder's entries) to disk.
void Sync(const QString &path, bool folder)
{
    // A folder can only be opened for reading, which is enough for fsync to write its entries.
    const int fd = ::open(Native(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd == -1)
        RaiseFileError(path);
    const bool synced = ::fsync(fd) == 0;
    // Kept before close, which may change errno, so the error raised is the one fsync gave.
    const int reason = errno;
    ::close(fd);
    if (!synced) {
        errno = reason;
        RaiseFileError(path);
    }
}

void RemoveIfPresent(const QString &path)
{
    if (::unlink(Native(path).constData()) == -1 && errno != ENOENT)
        RaiseFileError(path);
}

// Keeps `target` under `backup` too: a second name for the same file where the file
// system allows it, else a copy.
void KeepBackup(const QString &target, const QString &backup)
{
    // An earlier backup is removed first, as link will not replace an existing name.
    RemoveIfPresent(backup);
    if (::link(Native(target).constData(), Native(backup).constData()) == 0)
        return;
    // Any link failure, such as a file system without hard links, falls back to a copy that is
    // then synced.
    if (!QFile::copy(target, backup))
        RaiseFileError(backup);
    Sync(backup, false);
}

} // namespace

void TakeWholeFile(WorkstationLock &lock, const QString &path)
{
    if (lock.take(WorkstationLock::Mode::Exclusive, Database::DefaultBusyTimeout()))
        return;
    // Others that let us share the file merely have it open; one that does not holds it exclusively.
    const bool othersShare = lock.tryTake(WorkstationLock::Mode::Shared);
    // The probe lock is given up before raising, so this call leaves nothing taken.
    lock.release();
    RaiseEngine(othersShare ? EngineError::DatabaseInUse : EngineError::OpenedExclusively, path);
}

void RemoveDatabaseFile(const QString &path)
{
    RemoveIfPresent(path + QStringLiteral("-journal"));
    RemoveIfPresent(path);
}

void ReplaceDatabaseFile(const QString &replacement, const QString &target, const QString &backup)
{
    Sync(replacement, false);
    if (!backup.isEmpty() && QFileInfo::exists(target))
        KeepBackup(target, backup);
    if (::rename(Native(replacement).constData(), Native(target).constData()) == -1)
        RaiseFileError(target);
    Sync(QFileInfo(target).absolutePath(), true);
}

namespace {

QString Check(const QString &path, const char *pragma)
{
    if (!QFileInfo::exists(path))
        RaiseEngine(EngineError::FileNotFound, path);
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(Native(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList result;
    sqlite3_stmt *statement = nullptr;
    if (rc == SQLITE_OK) {
        // Another program saving a record holds the file for a moment.
        sqlite3_busy_timeout(db, Database::DefaultBusyTimeout());
        rc = sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
    }
    // On success the loop ends with SQLITE_DONE after the last row; a failed open or prepare skips
    // it and keeps that code.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            result.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    }
    // The message is taken before closing, which frees the connection; Read access lets a busy
    // file be classified as a lock failure for reading.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (rc != SQLITE_DONE)
        RaiseSqlite(message, rc, SqlAccess::Read, path);
    return result.join(QLatin1Char('\n'));
}

} // namespace

QString IntegrityCheck(const QString &path)
{
    return Check(path, "PRAGMA integrity_check");
}

QString QuickCheck(const QString &path)
{
    return Check(path, "PRAGMA quick_check");
}

bool HasDatabaseHeader(const QString &path)
{
    QFile file(path);
    // The 16 bytes compared are the 15-character text and its terminating NUL; a shorter file
    // reads fewer bytes and fails.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}
