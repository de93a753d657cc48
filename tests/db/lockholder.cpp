// Holds a database file as another workstation would, until its standard input closes.
// Prints "ready" once the file is held.
//   db_lockholder FILE        opens the file exclusively: nobody else may open it.
//   db_lockholder FILE write  is in the middle of writing: others read, but every write
//                             of theirs fails as locked.
#include "Database.h"
#include "Failure.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sqlite3.h>
#include <string>

namespace {

int HoldWriteLock(const char *path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cout << "failed " << sqlite3_errmsg(db) << std::endl;
        sqlite3_close(db);
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (argc > 2 && std::strcmp(argv[2], "write") == 0)
        return HoldWriteLock(argv[1]);
    try {
        auto db = Database::Open(QString::fromLocal8Bit(argv[1]), true);
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    } catch (const Failure &failure) {
        std::cout << "failed " << failure.number << std::endl;
        return 1;
    }
    return 0;
}
