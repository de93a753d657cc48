// Brings a year's tables up to date as start-up does (TblSetupAll in the opening's
// transaction), so that a test can kill it in the middle of a table's rebuild.
//   pg_upgraderunner LOCATION [pause]
// With "pause" it writes "copying" once the first records of a rebuild have been
// copied and then waits there, in the middle of the transaction, until it is killed.
// Writes "done" when the tables are up to date, "failed N" when it failed.
#include "DbHooks.h"
#include "DbState.h"
#include "Failure.h"
#include "TblSetup.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    if (args.value(2) == QLatin1String("pause")) {
        dbHooks().rebuildProgress = [](const QString &, qint64 done, qint64) {
            if (done == 0)
                return;
            std::puts("copying");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        };
    }
    try {
        AppDatabase = Database::Open(args[1]);
        Transaction opening(AppDb());
        TblSetupAll();
        opening.Commit();
    } catch (const Failure &failure) {
        std::printf("failed %d\n", failure.number);
        return 1;
    }
    std::puts("done");
    return 0;
}
