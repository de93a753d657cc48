#pragma once

#include <QString>

class PgSession;

// The workstation lock of a year's schema on the server: a session-level advisory lock
// keyed by the schema's name, so the server lets go of it when the program's
// connection ends, however the program ends. Shared while a program has the year
// open; exclusive for the operations that change what other programs rely on (a
// table's structure, bring-forward, repair, import), which get it only while no other
// program has the year open. Two sessions of one program are two workstations.
class PgWorkstationLock {
  public:
    enum class Mode { None, Shared, Exclusive };

    PgWorkstationLock(PgSession &session, const QString &schema);
    ~PgWorkstationLock();
    PgWorkstationLock(const PgWorkstationLock &) = delete;
    PgWorkstationLock &operator=(const PgWorkstationLock &) = delete;

    // Takes the lock in `mode`, changing the lock already held, and waits for other
    // programs as long as the running operation allows (LockWait). False when another
    // program still holds a lock in the way; the lock held before is then kept.
    bool take(Mode mode, int ownTimeoutMs);
    // The same without waiting.
    bool tryTake(Mode mode);
    void release();
    Mode mode() const { return m_mode; }

  private:
    bool lock(Mode mode);
    void unlock(Mode mode);

    PgSession &m_session;
    QString m_schema;
    Mode m_mode = Mode::None;
};
