#pragma once

#include "WorkstationLock.h"

#include <QString>

class PgSession;

// The workstation lock of a year's schema on the server: a session-level advisory lock
// keyed by the schema's name, so the server lets go of it when the program's
// connection ends, however the program ends. Two sessions of one program are two
// workstations.
class PgWorkstationLock final : public WorkstationLock {
  public:
    PgWorkstationLock(PgSession &session, const QString &schema);
    ~PgWorkstationLock() override;

    bool tryTake(Mode mode) override;

  private:
    bool lock(Mode mode);
    void unlock(Mode mode);

    PgSession &m_session;
    QString m_schema;
};
