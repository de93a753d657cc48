#pragma once

#include <QString>

// The lock by which every program that has a database open tells the others so. It is
// an advisory lock on a small file beside the database ("Tlv2001.mdb.lock"), held on
// the open file itself, so the kernel lets go of it when the program ends, however it
// ends. A program holds it shared while the database is open; an operation that
// changes what other programs rely on (a table's structure, the whole file) holds it
// exclusively, which it gets only while no other program has the database open.
//
// The lock file is created when missing. It is removed only by RemoveIfUnused, while
// held exclusively; a program that then finds its lock on a file no longer in place
// opens the file anew, so two programs never lock two different files of one name.
class WorkstationLock {
  public:
    enum class Mode { None, Shared, Exclusive };

    // Opens the lock file of the database at `databasePath`, creating it when missing;
    // holds no lock yet. Failure 3051 naming the lock file when it cannot be opened.
    explicit WorkstationLock(const QString &databasePath);
    ~WorkstationLock();
    WorkstationLock(const WorkstationLock &) = delete;
    WorkstationLock &operator=(const WorkstationLock &) = delete;

    // Takes the lock in `mode`, changing the lock already held, and waits for other
    // programs as long as the running operation allows (LockWait). False when another
    // program still holds a lock in the way; the lock held before is then kept.
    bool take(Mode mode, int ownTimeoutMs);
    // The same without waiting.
    bool tryTake(Mode mode);
    void release();
    Mode mode() const { return m_mode; }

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
    Mode m_mode = Mode::None;
};

// Holds a workstation lock exclusively for its life, then goes back to the lock held
// before. Fails with `failureNumber` (its description naming `item`) when another
// program keeps the database open beyond the wait that the operation allows.
class ExclusiveUse {
  public:
    ExclusiveUse(WorkstationLock &lock, int ownTimeoutMs, int failureNumber, const QString &item);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse &) = delete;
    ExclusiveUse &operator=(const ExclusiveUse &) = delete;

  private:
    WorkstationLock &m_lock;
    WorkstationLock::Mode m_before;
};
