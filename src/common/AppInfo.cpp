#include "AppInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace {
constexpr int VersionMajor = 2001;
constexpr int VersionMinor = 1;
constexpr int VersionRevision = 3;
} // namespace

QString AppRevision()
{
    return QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

QString AppExeDate()
{
    if (!QCoreApplication::instance())
        return QString();
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QDateTime modified = program.lastModified();
    if (!program.exists() || !modified.isValid())
        return QString();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(modified.date(), QStringLiteral("dd-MMM-yy"));
}
