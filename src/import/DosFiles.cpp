#include "DosFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
    QList<QRegularExpression> expressions;
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        expressions.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                                  pattern.trimmed(), QRegularExpression::NonPathWildcardConversion),
                                              QRegularExpression::CaseInsensitiveOption));
    }
    QStringList found;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (std::any_of(expressions.begin(), expressions.end(),
                        [&](const QRegularExpression &e) { return e.match(entry).hasMatch(); }))
            found.append(entry);
    }
    return found;
}
