#include "LockWait.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace {

int allowanceMs = 5000;
// The operation under way: how much of its allowance has been spent waiting, in
// microseconds; -1 when no operation runs. One thread, so plain statics do.
qint64 operationSpentUs = -1;
// A wait outside any operation: what it has spent so far.
qint64 ownWaitSpentUs = 0;

// Short pauses at first, so a lock held for an instant costs an instant.
int PauseMs(int attempt)
{
    static const int steps[] = {1, 2, 5, 10, 15, 20, 25};
    return steps[std::min<std::size_t>(std::size_t(attempt), std::size(steps) - 1)];
}

} // namespace

LockWait::LockWait() : m_started(operationSpentUs < 0)
{
    if (m_started)
        operationSpentUs = 0;
}

LockWait::~LockWait()
{
    if (m_started)
        operationSpentUs = -1;
}

void LockWait::SetOperationAllowance(int ms)
{
    allowanceMs = ms;
}

int LockWait::OperationAllowance()
{
    return allowanceMs;
}

bool LockWait::Pause(int attempt, int ownTimeoutMs)
{
    const bool inOperation = operationSpentUs >= 0;
    qint64 &spent = inOperation ? operationSpentUs : ownWaitSpentUs;
    if (!inOperation && attempt == 0)
        spent = 0;
    const qint64 limitUs = qint64(inOperation ? allowanceMs : ownTimeoutMs) * 1000;
    if (spent >= limitUs)
        return false;
    const qint64 pauseUs = std::min<qint64>(qint64(PauseMs(attempt)) * 1000, limitUs - spent);
    QElapsedTimer slept;
    slept.start();
    QThread::usleep(static_cast<unsigned long>(pauseUs));
    spent += std::max<qint64>(slept.nsecsElapsed() / 1000, pauseUs);
    return true;
}
