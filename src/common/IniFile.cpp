/*
 * Reads one key=value setting from a sectioned text file, scanning it line by line on every call.
 * It first looks for a line holding the section header, then for the key, stopping at the next
 * line that looks like a header. ReadSetting raises failures, and the Guarded wrapper in
 * GetIniSetting reports them and returns an empty result.
 */
#include "IniFile.h"

#include <QCoreApplication>

#include "ErrorHandling.h"
#include "Failure.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int PathFileAccessError = 75;

QString NextLine(QFile &file)
{
    QByteArray bytes = file.readLine();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    // Files written on other systems end their lines in CR LF.
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

QString WithoutLeadingBlanks(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    return line.mid(start);
}

bool OpensSection(const QString &line)
{
    // Any line holding both brackets counts as a header, including a value line such as
    // "list=[a]".
    return line.contains(QLatin1Char('[')) && line.contains(QLatin1Char(']'));
}

QString ReadSetting(const QString &filePath, const QString &section, const QString &key)
{
    QFile file(filePath);
    if (!QFileInfo::exists(filePath))
        RaiseRuntime(RuntimeError::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(PathFileAccessError, QCoreApplication::translate("Messages", "Path/File access error"));

    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    // The header may stand anywhere in the line and case is ignored. With section "Rates", the
    // line "  [rates] ; main" opens it.
    while (!inSection && !file.atEnd())
        inSection = NextLine(file).contains(header, Qt::CaseInsensitive);
    if (!inSection)
        return QString();

    const QString keyAndSign = key + QLatin1Char('=');
    while (!file.atEnd()) {
        const QString line = NextLine(file);
        if (OpensSection(line))
            return QString();
        const QString trimmed = WithoutLeadingBlanks(line);
        if (trimmed.startsWith(keyAndSign, Qt::CaseInsensitive))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1);
    }
    return QString();
}

} // namespace

QString GetIniSetting(const QString &filePath, const QString &section, const QString &key)
{
    return Guarded(QStringLiteral("TlvW.GetIniSetting"), QString(),
                   [&] { return ReadSetting(filePath, section, key); });
}

void ListSetup(QStringList &list, const QString &value)
{
    GuardedVoid(QStringLiteral("TlvW.ListSetup"), [&] { list.append(value); });
}
