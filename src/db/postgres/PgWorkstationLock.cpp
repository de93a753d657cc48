#include "PgWorkstationLock.h"

#include "PgSession.h"

namespace {

// The first half of every workstation lock's key, so that our locks never meet another
// program's advisory locks on the same server; the second half is the schema's name.
const QString KeyArguments = QStringLiteral("(5524598, hashtext(lower($1)))");

} // namespace

PgWorkstationLock::PgWorkstationLock(PgSession &session, const QString &schema) : m_session(session), m_schema(schema)
{
}

PgWorkstationLock::~PgWorkstationLock()
{
    try {
        release();
    } catch (const Failure &) {
        // A connection already lost holds no lock any more.
    }
}

bool PgWorkstationLock::lock(Mode mode)
{
    const QString function =
        mode == Mode::Shared ? QStringLiteral("pg_try_advisory_lock_shared") : QStringLiteral("pg_try_advisory_lock");
    const PgResult result =
        m_session.execPrepared(QStringLiteral("SELECT ") + function + KeyArguments, {Value(m_schema)});
    return result.value(0, 0).asBool();
}

void PgWorkstationLock::unlock(Mode mode)
{
    const QString function =
        mode == Mode::Shared ? QStringLiteral("pg_advisory_unlock_shared") : QStringLiteral("pg_advisory_unlock");
    m_session.execPrepared(QStringLiteral("SELECT ") + function + KeyArguments, {Value(m_schema)});
}

bool PgWorkstationLock::tryTake(Mode mode)
{
    if (mode == m_mode)
        return true;
    // A session's own locks never stand in its way, so the new lock is taken before
    // the old one is let go: no other program slips in between.
    if (mode != Mode::None && !lock(mode))
        return false;
    if (m_mode != Mode::None)
        unlock(m_mode);
    m_mode = mode;
    return true;
}
