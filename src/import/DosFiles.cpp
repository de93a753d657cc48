/*
 * Finds files in a folder by name or wildcard pattern regardless of case, hidden and system files
 * included; an exact name is tried before the folder is listed.
 */
#include "DosFiles.h"

#include <QDir>
#include <QFileInfo>

QString FindFileNoCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QStringList FilesMatching(const QString &folder, const QString &patterns)
{
    // Empty pieces are dropped and blanks trimmed, so "*.DBF; *.NDX" gives the filters "*.DBF" and
    // "*.NDX".
    QStringList filters = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &filter : filters)
        filter = filter.trimmed();
    // Name filters match without regard to case unless told otherwise.
    return QDir(folder).entryList(filters, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}
