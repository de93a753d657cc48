#pragma once

// The test run's own server (tests/pgserver/pg-test-server, started by the CTest
// fixture): its URI, and fresh year schemas for each test.

#include "PgSession.h"
#include "PgTableSql.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

namespace PgTest {

// The URI of the test server. A test run without one is a broken run, never a skip.
inline QString ServerUri()
{
    const QByteArray uri = qgetenv("TOLVANE_TEST_DATABASE");
    if (uri.isEmpty())
        qFatal("TOLVANE_TEST_DATABASE is not set: run the tests through ctest, whose fixture starts the server");
    return QString::fromUtf8(uri);
}

// The socket folder of the test server, as its URI names it.
inline QString ServerFolder()
{
    const QString uri = ServerUri();
    const qsizetype from = uri.indexOf(QLatin1String("host=")) + 5;
    return uri.mid(from, uri.indexOf(QLatin1Char('&'), from) - from);
}

// An empty year schema `schema`, made anew (another test's leftovers dropped).
inline void FreshYear(PgSession &session, const QString &schema)
{
    session.exec(QStringLiteral("DROP SCHEMA IF EXISTS ") + session.quoteName(schema) + QStringLiteral(" CASCADE"));
    for (const QString &statement : CreateYearSchemaSql(schema))
        session.exec(statement, {}, SqlAccess::Schema);
}

// Every row of a query as its columns' texts joined by "|" (NULL as "<null>").
inline QStringList Rows(PgSession &session, const QString &sql, const QList<Value> &params = {})
{
    const PgResult result = session.exec(sql, params);
    QStringList rows;
    for (int r = 0; r < result.rows(); ++r) {
        QStringList columns;
        for (int c = 0; c < result.columns(); ++c)
            columns.append(result.isNull(r, c) ? QStringLiteral("<null>") : result.text(r, c));
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace PgTest
