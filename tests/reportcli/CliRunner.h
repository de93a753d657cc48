#pragma once

// What the tests of tolvane-report share: running the real executable as a user runs
// it, without a display, in a program folder a test built, and reading what it wrote.
#include "../reports/ReportFixture.h"
#include "DatabaseLocation.h"
#include "PrintReports.h"
#include "PrinterTarget.h"

#include <QCryptographicHash>
#include <QRegularExpression>

// Closes the report screen a test printed from, with its PDF path and the windows it
// left for deletion, before the test's database goes.
inline void CloseReportScreen()
{
    SetPdfPathAsker({});
    if (PrintReports *screen = PrintReports::Instance())
        screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct CliRun {
    int exitCode = -1;
    QString out;
    QStringList errLines;
};

inline QByteArray FileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

inline QStringList Files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The text of a PDF, line by line, with the time of printing left out.
inline QStringList PdfLines(const QString &path)
{
    QString text = ReportFixture::pdfText(path);
    text.replace(QRegularExpression(QStringLiteral("Printed on \\S+ at \\d\\d:\\d\\d")), QStringLiteral("Printed on"));
    return text.split(QLatin1Char('\n'));
}

// The lines of a CSV file (CR LF ends each).
inline QStringList CsvLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file %1>").arg(path)};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Runs tolvane-report with `home` as its program folder and settings, in the working
// folder `workDir`, with no display at all, on `database`: the program folder's file,
// or a year on the server, which --database names unless the arguments name another.
// The exit code is -2 when the run changed a byte of a file `database`, -1 when it did
// not end normally. `environment` adds or
// replaces variables ("LANG=fr_CA.UTF-8"); LANGUAGE, LC_ALL and LC_MESSAGES are then
// left out, so that the one given decides the language.
inline CliRun RunReportCli(const QString &home, const QString &workDir, const QString &database,
                           const QStringList &arguments, const QStringList &environment = {})
{
    const QByteArray before = FileHash(database);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TOLVANE_HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    if (!environment.isEmpty())
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
    for (const QString &variable : environment)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    QStringList given = arguments;
    if (IsServerLocation(database) && !arguments.contains(QLatin1String("--database")))
        given << QStringLiteral("--database") << database;
    process.start(QStringLiteral(TOLVANE_REPORT_EXE), given);
    CliRun result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.errLines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (FileHash(database) != before)
        result.exitCode = -2; // the run changed the database
    return result;
}
