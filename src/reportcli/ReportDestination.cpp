#include "ReportDestination.h"

#include "OutputNames.h"

#include <QFileInfo>

QString ReportDestination::Prepare()
{
    const QString output = m_options.output.isEmpty() ? QDir::currentPath() : m_options.output;
    const QFileInfo info(output);
    if (m_oneFile && !info.isDir()) {
        m_file = info.absoluteFilePath();
        if (!QFileInfo(info.absolutePath()).isDir())
            return QStringLiteral("no folder ") + info.absolutePath() + QStringLiteral(" for ") + output;
        return QString();
    }
    if (info.exists() && !info.isDir())
        return output + QStringLiteral(" is a file; several reports need a folder for --output");
    if (!QDir().mkpath(output))
        return QStringLiteral("cannot make the folder ") + output;
    m_folder = QDir(info.absoluteFilePath());
    return QString();
}

QString ReportDestination::PathFor(int companyNumber, const QString &companyName, const QString &report) const
{
    if (!m_file.isEmpty())
        return m_file;
    return m_folder.filePath(ReportFileName(companyNumber, companyName, report, m_options.year, m_options.format));
}
