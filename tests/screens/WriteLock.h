#pragma once

// Another workstation in the middle of a write: a second process holds the write lock
// on this year's database for as long as the object lives, so that every write of this
// program fails for real while its reads go on.
#include "Database.h"
#include "DbState.h"
#include "OpenDatabase.h"

#include "../db/OtherProgram.h"

#include <QtTest>
#include <optional>

class WriteLock {
  public:
    // The message every write shows while the lock is held, before the error box's own
    // closing line.
    static QString lockedText() { return QStringLiteral("(3260)"); }

    WriteLock()
    {
        // A write waits this long for the lock before it fails; the tests need not wait the
        // full time a workstation would.
        AppDb().SetBusyTimeout(50);
        m_holder.emplace(DatabasePath, QStringLiteral("reserve"));
        m_ready = m_holder->ready();
    }
    ~WriteLock() { release(); }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool held() const { return m_ready; }

    // The other workstation finishes: its lock goes.
    void release() { m_holder.reset(); }

  private:
    std::optional<OtherProgram> m_holder;
    bool m_ready = false;
};
