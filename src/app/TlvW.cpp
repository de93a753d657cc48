#include "TlvW.h"

#include "ProgramState.h"

#include <QApplication>
#include <QMainWindow>

int Main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InitProgramState();
    QMainWindow window;
    window.setWindowTitle(ApplicationTitle);
    window.show();
    return app.exec();
}
