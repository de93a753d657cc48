// Runs one whole-file operation as the program does, so that a test can kill it at
// any moment. Prints "done" when the operation finished, "failed N" when it failed.
//
//   db_wholefile_runner bringforward LASTYEAR THISYEAR
//   db_wholefile_runner compact FILE
#include "Compaction.h"
#include "Failure.h"
#include "RollForward.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.value(1) == QLatin1String("bringforward") && args.size() == 4)
            BringForwardFile(args[2], args[3], true);
        else if (args.value(1) == QLatin1String("compact") && args.size() == 3)
            CompactDatabaseFile(args[2]);
        else
            return 2;
    } catch (const Failure &failure) {
        std::cout << "failed " << failure.number << std::endl;
        return 1;
    }
    std::cout << "done" << std::endl;
    return 0;
}
