// tolvane-report: Tolvane's reports written to files, without a window.
#include "CliPrompts.h"
#include "PerKmRates.h"
#include "Provinces.h"
#include "ReportCommand.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The reports measure and draw their texts through Qt's font machinery, which needs a
    // platform; the offscreen one needs no display, so the command runs on a server or
    // from cron whatever the caller's environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CliPrompts cliPrompts;
    SetPrompts(&cliPrompts);
    ProvSetup();
    // The user's own per-km rates, as the program uses them.
    LoadPerKmRates();
    return RunReportCommand(QApplication::arguments().mid(1), cliPrompts);
}
