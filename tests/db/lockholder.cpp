// Holds a database file open exclusively, as another workstation would, until its
// standard input closes. Prints "ready" once the file is held.
#include "Database.h"
#include "Failure.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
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
