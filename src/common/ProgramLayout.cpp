/*
 * Works out the data folder and the places of shipped files from the absolute executable folder,
 * the TOLVANE_HOME variable and whether the installed data folder exists. shippedFile builds on
 * dataFolder and installedDataFolder.
 */
#include "ProgramLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef TOLVANE_DATA_FROM_BIN
// Relative to the bin folder: /usr/bin gives /usr/share/tolvane once cleanPath removes the "..".
#define TOLVANE_DATA_FROM_BIN "../share/tolvane"
#endif

ProgramLayout::ProgramLayout(const QString &executableFolder)
    : m_executableFolder(QDir(executableFolder).absolutePath())
{
}

bool ProgramLayout::isInstalled() const
{
    return QFileInfo(installedDataFolder()).isDir();
}

QString ProgramLayout::dataFolder() const
{
    const QString home = qEnvironmentVariable("TOLVANE_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    // Installed, the bin folder is never the place for data, even for a user (root)
    // who could write there.
    if (!isInstalled() && QFileInfo(m_executableFolder).isWritable())
        return m_executableFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tolvane"));
}

QString ProgramLayout::installedDataFolder() const
{
    return QDir::cleanPath(QDir(m_executableFolder).filePath(QStringLiteral(TOLVANE_DATA_FROM_BIN)));
}

QString ProgramLayout::shippedFile(const QString &fileName) const
{
    const QString data = dataFolder();
    // The data folder is worked out once and is also the fallback path.
    for (const QString &folder : {data, m_executableFolder, installedDataFolder()}) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QDir(data).filePath(fileName);
}
