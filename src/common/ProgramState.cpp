/*
 * Holds the program-wide title and file paths. InitProgramState fills them from CurrentYear and
 * from a ProgramLayout made afresh on each call.
 */
#include "ProgramState.h"

#include "ProgramLayout.h"

#include <QCoreApplication>
#include <QDir>

QString ApplicationTitle = QStringLiteral("Tolvane (2001)");
QString HelpFilePath;
QString IniFilePath;

static ProgramLayout Layout()
{
    // Without an application object, the current folder is taken as the executable's folder.
    return ProgramLayout(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
}

QString DataFolder()
{
    return Layout().dataFolder();
}

QString ProgramFile(const QString &fileName)
{
    return QDir(DataFolder()).filePath(fileName);
}

QString ShippedFile(const QString &fileName)
{
    return Layout().shippedFile(fileName);
}

void InitProgramState()
{
    // Two-digit year: 2001 gives "01", so the files are "Tlv01W.HLP" and "Tlv01W.ini".
    const QString yy = QString::number(CurrentYear % 100).rightJustified(2, QLatin1Char('0'));
    ApplicationTitle = QStringLiteral("Tolvane (%1)").arg(CurrentYear);
    // On the first start of an installed program the user's data folder does not exist yet.
    QDir().mkpath(DataFolder());
    HelpFilePath = ShippedFile(QStringLiteral("Tlv%1W.HLP").arg(yy));
    IniFilePath = ProgramFile(QStringLiteral("Tlv%1W.ini").arg(yy));
}
