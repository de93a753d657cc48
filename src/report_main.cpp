// tolvane-report: Tolvane's reports written to files, without a window.
#include "CliPrompts.h"
#include "Language.h"
#include "PerKmRates.h"
#include "Provinces.h"
#include "ReportCommand.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// Qt's own notes (a runtime folder that cron does not set, for one) are not for the
// command's user, who reads standard error line by line: the command says what went
// wrong in its own one-line messages. Qt's critical and fatal messages still show.
void QuietQtNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char *argv[])
{
    // The reports measure and draw their texts through Qt's font machinery, which needs a
    // platform; the offscreen one needs no display, so the command runs on a server or
    // from cron whatever the caller's environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    QGuiApplication app(argc, argv);
    UseLanguage(LanguageOfEnvironment());
    CliPrompts cliPrompts;
    SetPrompts(&cliPrompts);
    ProvSetup();
    // The user's own per-km rates, as the program uses them.
    LoadPerKmRates();
    return RunReportCommand(QGuiApplication::arguments().mid(1), cliPrompts);
}
