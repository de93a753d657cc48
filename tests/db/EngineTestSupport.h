#pragma once

// The two engines that the engine's own tests run on, as a global data row of the test
// (initTestCase_data): "file", a SQLite file in a temporary folder, and "server", a
// year schema on the test run's own PostgreSQL server (the CTest fixture starts it;
// when it cannot be reached the server rows fail, never skip).

#include "DbTestSupport.h"
#include "PgSession.h"
#include "PgTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace EngineTest {

inline void AddEngineRows()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("server") << QStringLiteral("server");
}

inline bool OnServer(const QString &engine)
{
    return engine == QLatin1String("server");
}

// A year's schema of this test program's own, so that test programs that run at the
// same time never meet.
inline QString SchemaFor(const QString &name)
{
    return (QStringLiteral("t_") + QCoreApplication::applicationName() + QLatin1Char('_') + name).toLower().left(60);
}

// The year a program fixture (ProgramDatabaseFixture::serverYear) opens on `engine`:
// empty for the program folder's file, else a year schema `name` that does not exist
// yet on the server (an earlier test's dropped), which start-up makes.
inline QString ServerYearFor(const QString &engine, const QString &name)
{
    if (!OnServer(engine))
        return QString();
    const QString schema = SchemaFor(name);
    PgSession session(PgTest::ServerUri());
    session.exec(QStringLiteral("DROP SCHEMA IF EXISTS ") + session.quoteName(schema) + QStringLiteral(" CASCADE"));
    return PgTest::ServerUri() + QLatin1Char('#') + schema;
}

// The location of a database `name` that does not exist yet: a file path in `dir`, or
// a year schema on the server (an earlier test's dropped).
inline QString FreshLocation(const QString &engine, const QTemporaryDir &dir, const QString &name)
{
    if (OnServer(engine))
        return ServerYearFor(engine, name);
    const QString path = dir.filePath(name + QStringLiteral(".mdb"));
    QFile::remove(path);
    return path;
}

// Every row of a query as stored, read apart from the engine layer under test (names
// quoted as stored, "Staff", which both read alike): with
// SQLite on the file, with a session of its own on the server (texts joined by "|",
// NULL as "<null>").
inline QStringList StoredRows(const QString &location, const QString &sql)
{
    const qsizetype mark = location.lastIndexOf(QLatin1Char('#'));
    if (!location.startsWith(QLatin1String("postgres")) || mark < 0)
        return DbTest::Rows(location, sql);
    PgSession session(location.left(mark));
    session.useSchema(location.mid(mark + 1));
    return PgTest::Rows(session, sql);
}

} // namespace EngineTest
