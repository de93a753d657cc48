/*
 * Runs start-up in a fixed order: the language and icon before any window exists, then the Qt
 * prompt service, and an early exit when another copy holds the lock. After that, in one guarded
 * step, the window is shown, the lookups are loaded and the database is opened; the event loop's
 * result is the exit code.
 */
#include "TlvW.h"

#include "DbState.h"
#include "ErrorHandling.h"
#include "LanguageChoice.h"
#include "MainScrn.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "PrinterChoice.h"
#include "ProgramIcon.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "QtPrompts.h"
#include "RebuildStatus.h"
#include "SingleInstance.h"

#include <QApplication>

int Main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseLanguage(StartingLanguage());
    // Every window shows the program icon; the desktop entry's name lets the task bar
    // match the windows to the menu entry.
    app.setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("ca.tolvane.Tolvane"));
    QtPrompts qtPrompts;
    SetPrompts(&qtPrompts);

    SingleInstance instance;
    if (!RefuseSecondCopy(instance))
        return 0;

    InitProgramState();
    auto *window = new MainScrn;
    GuardedVoid(QStringLiteral("TlvW.Main"), [&] {
        window->show();
        ProvSetup();
        LoadPerKmRates();
        TableNames = QStringList{QStringLiteral("Company"), QStringLiteral("Employee"), QStringLiteral("Vehicle")};
        LoadChosenPrinter();
        // Hooked before OpenDatabase so that a rebuild during opening shows its status.
        ConnectRebuildStatus();
        OpenDatabase();
    });
    return app.exec();
}
