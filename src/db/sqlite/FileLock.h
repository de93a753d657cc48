#pragma once

#include "WorkstationLock.h"

// The workstation lock of a database file: an advisory lock on a small file beside the
// database ("Tlv2001.mdb.lock"), held on the open file itself, so the kernel lets go of
// it when the program ends, however it ends.
//
// The lock file is created when missing. It is removed only by RemoveIfUnused, while
// held exclusively; a program that then finds its lock on a file no longer in place
// opens the file anew, so two programs never lock two different files of one name.
class FileLock final : public WorkstationLock {
  public:
    // Opens the lock file of the database at `databasePath`, creating it when missing;
    // holds no lock yet. Failure 3051 naming the lock file when it cannot be opened.
    explicit FileLock(const QString &databasePath);
    ~FileLock() override;

    bool tryTake(Mode mode) override;

    static QString FileFor(const QString &databasePath);
    // Removes the lock file of the database at `databasePath` when no program holds a
    // lock on it (for a program that made the file and leaves nothing behind). False
    // when it is in use or cannot be removed; it then stays.
    static bool RemoveIfUnused(const QString &databasePath);

  private:
    void openFile();
    // True when the open lock file is still the one in place under its name.
    bool stillInPlace() const;

    QString m_file;
    int m_fd = -1;
};
