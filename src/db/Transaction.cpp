#include "Transaction.h"

#include "Database.h"
#include "Failure.h"

#include <QtGlobal>

Transaction::Transaction(Database &database, bool immediate) : m_database(database)
{
    m_database.BeginTrans(immediate);
}

Transaction::~Transaction()
{
    if (!m_open || !m_database.IsOpen())
        return;
    try {
        m_database.Rollback();
    } catch (const Failure &failure) {
        // A destructor cannot report; SQLite has already undone what it could not keep.
        qWarning("Rollback failed: %s (%d)", qPrintable(failure.description), failure.number);
    }
}

void Transaction::Commit()
{
    m_database.CommitTrans();
    m_open = false;
}
