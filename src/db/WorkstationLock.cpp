/*
 * Takes the workstation lock by retrying tryTake between LockWait pauses, and holds it exclusively
 * for an ExclusiveUse's life.
 */
#include "WorkstationLock.h"

#include "EngineError.h"
#include "LockWait.h"

bool WorkstationLock::take(Mode mode, int ownTimeoutMs)
{
    for (int attempt = 0;; ++attempt) {
        if (tryTake(mode))
            return true;
        if (!LockWait::Pause(attempt, ownTimeoutMs))
            return false;
    }
}

ExclusiveUse::ExclusiveUse(WorkstationLock &lock, int ownTimeoutMs, int failureNumber, const QString &item)
    : m_lock(lock), m_before(lock.mode())
{
    // Raising here skips the destructor; take has then kept the lock held before.
    if (!m_lock.take(WorkstationLock::Mode::Exclusive, ownTimeoutMs))
        RaiseEngine(failureNumber, item);
}

ExclusiveUse::~ExclusiveUse()
{
    // Going back from exclusive to shared or none never waits.
    m_lock.tryTake(m_before);
}
