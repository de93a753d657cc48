/*
 * Resolves --output into where each company's report is written and readies it. Prepare must run
 * first and settles either m_file, one path shared by every report (standard output included), or
 * m_folder, an absolute folder that MakeFolder creates when it is missing. PathFor then returns
 * m_file when it is set, else a name built for each company inside m_folder. If Prepare returns a
 * message, neither value may be relied on.
 */
#include "ReportDestination.h"

#include "OutputNames.h"
#include "ReportWriter.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error)
{
    // strerror's text is in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the missing folder `folder` (an absolute path) and those above it that are
// missing, but only below an existing folder other than the root that this user can
// write in; else the message.
QString MakeFolder(const QString &folder)
{
    QStringList missing;
    QString existing = QDir::cleanPath(folder);
    // Walks up until a path exists; the root always exists, so the loop ends. For /a/b/c with only
    // /a present, missing becomes /a/b then /a/b/c, so parents are made first.
    while (!QFileInfo::exists(existing)) {
        missing.prepend(existing);
        existing = QFileInfo(existing).absolutePath();
    }
    if (existing == QDir::rootPath())
        return QStringLiteral("no folder ") + folder +
               QStringLiteral("; tolvane-report makes no folder at the root of the file system: make it first");
    if (!QFileInfo(existing).isDir())
        return QStringLiteral("cannot make the folder ") + folder + QStringLiteral(": ") + existing +
               QStringLiteral(" is a file");
    // Write permission lets entries be added and execute permission lets them be reached; without
    // both, the first mkdir would fail.
    if (::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("cannot make the folder ") + folder + QStringLiteral(" in ") + existing +
               QStringLiteral(": ") + SystemReason(errno);
    for (const QString &one : std::as_const(missing)) {
        // EEXIST is accepted, so a folder made meanwhile by another process does not fail the run.
        if (::mkdir(QFile::encodeName(one).constData(), 0777) != 0 && errno != EEXIST)
            return QStringLiteral("cannot make the folder ") + one + QStringLiteral(": ") + SystemReason(errno);
    }
    return QString();
}

} // namespace

QString ReportDestination::Prepare()
{
    if (m_options.output == StandardOutputPath) {
        if (!m_oneFile)
            return QStringLiteral("--output - writes one report of one company; name a folder for several files");
        m_file = StandardOutputPath;
        return QString();
    }
    const QString output = m_options.output.isEmpty() ? QDir::currentPath() : m_options.output;
    const QFileInfo info(output);
    // With one file and no existing folder named, the path itself is the file, and its folder must
    // already exist; it is never made here.
    if (m_oneFile && !info.isDir()) {
        m_file = info.absoluteFilePath();
        if (!QFileInfo(info.absolutePath()).isDir())
            return QStringLiteral("no folder ") + info.absolutePath() + QStringLiteral(" for ") + output;
        return QString();
    }
    if (info.exists() && !info.isDir())
        return output + QStringLiteral(" is a file; several reports need a folder for --output");
    if (!info.exists()) {
        const QString error = MakeFolder(info.absoluteFilePath());
        if (!error.isEmpty())
            return error;
    }
    m_folder = QDir(info.absoluteFilePath());
    return QString();
}

QString ReportDestination::PathFor(int companyNumber, const QString &companyName, const QString &report) const
{
    if (!m_file.isEmpty())
        return m_file;
    return m_folder.filePath(ReportFileName(companyNumber, companyName, report, m_options.year, m_options.format));
}
