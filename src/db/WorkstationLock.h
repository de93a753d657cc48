#pragma once

#include <QString>

// The lock by which every program that has a database open tells the others so. A
// program holds it shared while the database is open; an operation that changes what
// other programs rely on (a table's structure, the whole database) holds it
// exclusively, which it gets only while no other program has the database open. The
// engine gives it (Connection::workstationLock); it is let go of when the program ends,
// however it ends.
class WorkstationLock {
  public:
    enum class Mode { None, Shared, Exclusive };

    virtual ~WorkstationLock() = default;

    // Takes the lock in `mode`, changing the lock already held, and waits for other
    // programs as long as the running operation allows (LockWait). False when another
    // program still holds a lock in the way; the lock held before is then kept.
    virtual bool take(Mode mode, int ownTimeoutMs);
    // The same without waiting.
    virtual bool tryTake(Mode mode) = 0;
    void release() { tryTake(Mode::None); }
    Mode mode() const { return m_mode; }

  protected:
    WorkstationLock() = default;
    WorkstationLock(const WorkstationLock &) = delete;
    WorkstationLock &operator=(const WorkstationLock &) = delete;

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
