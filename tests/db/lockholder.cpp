// Holds a database as another workstation would, until its standard input closes or,
// when a time is given, until that many milliseconds have passed. Prints "ready" once
// the hold is taken and "releasing" just before it lets go.
//
//   db_lockholder FILE              the file opened exclusively by another copy of the program
//   db_lockholder FILE shared [MS]  the file opened by another copy of the program, idle
//   db_lockholder FILE read [MS]    a read under way in another program (an SQLite read lock)
//   db_lockholder FILE reserve [MS] a write begun in another program (an SQLite reserved lock)
//   db_lockholder FILE write [MS]   a write being saved by another program (an SQLite exclusive lock)
//   db_lockholder FILE interrupted  a write under way whose changes have reached the file, with the
//                                   journal that undoes them beside it: killed, it leaves a recovery
//
// FILE may be a year on the server (URI#schema): there "shared" and "exclusive" are as on
// the file, "read" holds every table of the year as a read does, "reserve" is a write
// begun in another program that holds them against writes (reads go on), and "write"
// one that holds them against reads too.
#include "Database.h"
#include "Failure.h"
#include "PgSession.h"

#include <QCoreApplication>
#include <iostream>
#include <memory>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Waits until standard input closes, or `ms` have passed when ms >= 0.
void Hold(int ms)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    char buffer[256];
    while (poll(&input, 1, ms) > 0) {
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            return;
    }
}

// An SQLite connection of its own, outside the program's engine layer.
int HoldRaw(const QByteArray &path, const char *begin, int ms)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cout << "failed " << sqlite3_errmsg(db) << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    Hold(ms);
    std::cout << "releasing" << std::endl;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

// A write of another program far enough along that its changes are in the file: a
// cache of two pages spills them there before the commit, the journal to undo them
// beside the file. It waits to be killed.
int HoldInterrupted(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    const char *steps = "PRAGMA cache_size = 2; BEGIN; CREATE TABLE Interrupted(x BLOB); "
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                        "INSERT INTO Interrupted SELECT zeroblob(4000) FROM n; "
                        "UPDATE Company SET Name1 = Name1 || ' (changing)'";
    if (sqlite3_exec(db, steps, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cout << "failed " << sqlite3_errmsg(db) << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    Hold(-1);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

// A session of its own on the server, outside the program's engine layer, whose open
// transaction holds every table of the year's schema in `lockMode`.
int HoldServerTables(const QString &location, const QString &lockMode, int ms)
{
    const qsizetype mark = location.lastIndexOf(QLatin1Char('#'));
    try {
        PgSession session(location.left(mark));
        const QString schema = location.mid(mark + 1);
        session.useSchema(schema);
        session.begin();
        const PgResult tables =
            session.exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = $1"), {Value(schema)});
        for (int row = 0; row < tables.rows(); ++row)
            session.exec(QStringLiteral("LOCK TABLE ") + session.quoteName(schema) + QLatin1Char('.') +
                         session.quoteName(tables.text(row, 0)) + QStringLiteral(" IN ") + lockMode +
                         QStringLiteral(" MODE"));
        std::cout << "ready" << std::endl;
        Hold(ms);
        std::cout << "releasing" << std::endl;
        session.rollback();
    } catch (const Failure &failure) {
        std::cout << "failed " << failure.number << std::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("exclusive");
    const int ms = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : -1;
    const QByteArray path = argv[1];
    if (path.startsWith("postgres") && mode == QLatin1String("read"))
        return HoldServerTables(QString::fromUtf8(path), QStringLiteral("ACCESS SHARE"), ms);
    if (path.startsWith("postgres") && mode == QLatin1String("reserve"))
        return HoldServerTables(QString::fromUtf8(path), QStringLiteral("EXCLUSIVE"), ms);
    if (path.startsWith("postgres") && mode == QLatin1String("write"))
        return HoldServerTables(QString::fromUtf8(path), QStringLiteral("ACCESS EXCLUSIVE"), ms);
    if (mode == QLatin1String("read"))
        return HoldRaw(path, "BEGIN", ms);
    if (mode == QLatin1String("reserve"))
        return HoldRaw(path, "BEGIN IMMEDIATE", ms);
    if (mode == QLatin1String("write"))
        return HoldRaw(path, "BEGIN EXCLUSIVE", ms);
    if (mode == QLatin1String("interrupted"))
        return HoldInterrupted(path);
    try {
        auto db = Database::Open(QString::fromLocal8Bit(path), mode == QLatin1String("exclusive"));
        std::cout << "ready" << std::endl;
        Hold(ms);
        std::cout << "releasing" << std::endl;
        db->Close();
    } catch (const Failure &failure) {
        std::cout << "failed " << failure.number << std::endl;
        return 1;
    }
    return 0;
}
