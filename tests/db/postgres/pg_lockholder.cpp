// Holds the workstation lock of a year's schema on the server, as another program with
// the year open would, until it is killed.
//   pg_lockholder URI SCHEMA shared|exclusive
// Writes "locked" once the lock is held, "busy" when another program holds it.
#include "PgSession.h"
#include "PgWorkstationLock.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    try {
        PgSession session(args[1]);
        PgWorkstationLock lock(session, args[2]);
        const auto mode = args[3] == QLatin1String("exclusive") ? PgWorkstationLock::Mode::Exclusive
                                                                : PgWorkstationLock::Mode::Shared;
        if (!lock.tryTake(mode)) {
            std::puts("busy");
            return 1;
        }
        std::puts("locked");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const Failure &failure) {
        std::printf("failure %d %s\n", failure.number, failure.description.toUtf8().constData());
        return 1;
    }
}
