#include "ProgramState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ApplicationTitle = QStringLiteral("Tolvane (2001)");
QString HelpFilePath;
QString IniFilePath;

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("TOLVANE_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramFile(const QString &fileName)
{
    return QDir(ProgramFolder()).filePath(fileName);
}

QString ShippedFile(const QString &fileName)
{
    const QString inProgramFolder = ProgramFile(fileName);
    if (QFileInfo::exists(inProgramFolder) || !QCoreApplication::instance())
        return inProgramFolder;
    const QString besideExecutable = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    return QFileInfo::exists(besideExecutable) ? besideExecutable : inProgramFolder;
}

void InitProgramState()
{
    const QString yy = QString::number(CurrentYear % 100).rightJustified(2, QLatin1Char('0'));
    ApplicationTitle = QStringLiteral("Tolvane (%1)").arg(CurrentYear);
    HelpFilePath = ShippedFile(QStringLiteral("Tlv%1W.HLP").arg(yy));
    IniFilePath = ProgramFile(QStringLiteral("Tlv%1W.ini").arg(yy));
}
