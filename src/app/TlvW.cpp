#include "TlvW.h"

#include "ErrorHandling.h"
#include "MainScrn.h"
#include "ProgramState.h"
#include "QtPrompts.h"
#include "SingleInstance.h"

#include <QApplication>

int Main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtPrompts qtPrompts;
    SetPrompts(&qtPrompts);

    SingleInstance instance;
    if (!RefuseSecondCopy(instance))
        return 0;

    InitProgramState();
    auto *window = new MainScrn;
    GuardedVoid(QStringLiteral("TlvW.Main"), [&] {
        window->show();
    });
    return app.exec();
}
