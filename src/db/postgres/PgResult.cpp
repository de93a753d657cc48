/*
 * Owns one libpq result and frees it with PQclear on destruction, or when a moved-in result
 * replaces it. A moved-from object holds null, so rows, columns and affectedRows answer 0 for it.
 * The cell readers pass the handle straight to libpq and need a row and column in range.
 */
#include "PgResult.h"

#include "PgValues.h"

#include <libpq-fe.h>

PgResult::~PgResult()
{
    if (m_result)
        PQclear(m_result);
}

PgResult &PgResult::operator=(PgResult &&other) noexcept
{
    if (this != &other) {
        // The old result is freed before the other's is taken. The self-check keeps a self-move
        // from freeing the one being kept.
        if (m_result)
            PQclear(m_result);
        m_result = other.m_result;
        other.m_result = nullptr;
    }
    return *this;
}

int PgResult::rows() const
{
    return m_result ? PQntuples(m_result) : 0;
}

int PgResult::columns() const
{
    return m_result ? PQnfields(m_result) : 0;
}

QString PgResult::columnName(int column) const
{
    return QString::fromUtf8(PQfname(m_result, column));
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column) != 0;
}

QString PgResult::text(int row, int column) const
{
    return QString::fromUtf8(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column));
}

Value PgResult::value(int row, int column, int fieldType) const
{
    if (isNull(row, column))
        return Value();
    return ValueFromText(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column), fieldType,
                         PQftype(m_result, column));
}

qint64 PgResult::affectedRows() const
{
    // PQcmdTuples gives the count as text, empty for a command that reports none, and toLongLong
    // turns empty into 0.
    return m_result ? QByteArray(PQcmdTuples(m_result)).toLongLong() : 0;
}
