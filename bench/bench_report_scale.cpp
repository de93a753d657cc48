// Runs tolvane-report, the real executable, on one company of 1,000 and of 50,000
// employees (two owned cars each, one employee in seven in Quebec), writing its five
// reports to CSV and to PDF, and prints for each the time per employee and the
// process's peak memory (its maximum resident set, as /usr/bin/time -v reports it).
// A run whose cost grows in proportion to the employees keeps the time per employee
// level; one that streams its rows keeps the peak memory level. The time per employee
// leaves out the time of a run on the database's other company of 50 employees: the
// start and the pages' fixed parts. The processor time of
// the process is given beside the elapsed time: on a busy machine it is the steadier.
#include "BenchSupport.h"
#include "PerKmRates.h"
#include "Provinces.h"
#include "ReportBenchData.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Usage {
    double ms = 0;
    double cpuMs = 0;
    long peakKb = 0;
};

// One run of the command, with the peak memory of that process alone.
Usage RunCommand(const QString &database, const char *company, const char *format, const QString &folder)
{
    QDir(folder).removeRecursively();
    const QByteArray exe = TOLVANE_REPORT_EXE;
    const QByteArray db = database.toUtf8();
    const QByteArray out = folder.toUtf8();
    std::vector<char *> argv = {const_cast<char *>(exe.constData()),
                                const_cast<char *>("--database"),
                                const_cast<char *>(db.constData()),
                                const_cast<char *>("--company"),
                                const_cast<char *>(company),
                                const_cast<char *>("--report"),
                                const_cast<char *>("all"),
                                const_cast<char *>("--format"),
                                const_cast<char *>(format),
                                const_cast<char *>("--output"),
                                const_cast<char *>(out.constData()),
                                nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.constData(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "tolvane-report could not be started\n");
        std::exit(1);
    }
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    Usage result;
    result.ms = timer.nsecsElapsed() / 1e6;
    result.peakKb = usage.ru_maxrss;
    result.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tolvane-report ended with %d\n", WEXITSTATUS(status));
        std::exit(1);
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // "--keep": the databases stay, for running the command on them by hand.
    dir.setAutoRemove(!QCoreApplication::arguments().contains(QStringLiteral("--keep")));
    if (!dir.autoRemove())
        std::printf("kept in %s\n", qPrintable(dir.path()));
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    InitProgramState();
    ProvSetup();
    SetConstants();
    ScriptedPrompts prompts;

    std::printf("tolvane-report --company 1 --report all, one company, two cars per employee\n");
    std::printf("%10s %6s %10s %10s %16s %12s\n", "employees", "format", "ms", "cpu ms", "net cpu us/empl", "peak MB");
    double perEmployee[2][2] = {};
    int size = 0;
    for (const int employees : {1000, 50000}) {
        const QString program = dir.filePath(QStringLiteral("program%1").arg(employees));
        OpenFreshReportDatabase(program, employees);
        CloseAppDatabase();
        const QString database = QDir(program).filePath(QStringLiteral("Tlv2001.mdb"));
        int format = 0;
        for (const char *name : {"csv", "pdf"}) {
            // The small company runs three times, for a steady median; the large one once.
            std::vector<double> times, cpu, fixed;
            long peak = 0;
            for (int run = 0; run < (employees < 10000 ? 3 : 1); ++run) {
                const Usage usage = RunCommand(database, "1", name, dir.filePath(QStringLiteral("out")));
                times.push_back(usage.ms);
                cpu.push_back(usage.cpuMs);
                peak = std::max(peak, usage.peakKb);
                fixed.push_back(RunCommand(database, "2", name, dir.filePath(QStringLiteral("out"))).cpuMs);
            }
            perEmployee[size][format] = (Median(cpu) - Median(fixed)) * 1000.0 / (employees - 50);
            std::printf("%10d %6s %10.1f %10.1f %16.1f %12.1f\n", employees, name, Median(times), Median(cpu),
                        perEmployee[size][format], peak / 1024.0);
            ++format;
        }
        ++size;
    }
    std::printf("  processor time per employee at 50,000 over 1,000: csv %.2f, pdf %.2f\n", perEmployee[1][0] / perEmployee[0][0],
                perEmployee[1][1] / perEmployee[0][1]);
    return prompts.shown.isEmpty() ? 0 : 1;
}
