/*
 * Reports the program's version text and its file's date stamp, and whether it runs in the
 * development environment; the date stays empty without an application object or program file.
 */
#include "AppInfo.h"

#include "ErrorHandling.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

QString AppRevision()
{
    return Guarded(QStringLiteral("Functions.AppRevision"), QString(), [] {
        return QStringLiteral("%1.%2.%3").arg(2001).arg(1).arg(3);
    });
}

QString AppExeDate()
{
    QString result;
    IgnoringFailures([&] {
        if (!QCoreApplication::instance())
            return;
        const QFileInfo program(QCoreApplication::applicationFilePath());
        if (!program.exists())
            return;
        result = QLocale().toString(program.lastModified().date(), QStringLiteral("dd-MMM-yy"));
    });
    return result;
}

bool AppInIDE()
{
    return false;
}
