// Runs an import as the program does, so that a test can kill it at any moment.
// Prints "done" when the import was committed, "cancelled" when it added nothing.
//
//   import_runner DATABASE FOLDER
#include "DbState.h"
#include "DosImport.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    AppDatabase = Database::Open(args[1]);
    ImportOptions options;
    options.folder = args[2];
    options.thisYearDetails = true;
    options.nextYearDetails = true;
    const ImportCounts counts = DosImport(AppDb(), options).Run();
    CloseAppDatabase();
    std::cout << (counts.cancelled ? "cancelled" : "done") << std::endl;
    return 0;
}
