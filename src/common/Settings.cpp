#include "Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace {

QString overrideFolder;

QString FileFor(const QString &appName)
{
    // An application name may be a path (the developer switch lives under one), so
    // every character that cannot stand in a file name becomes "_".
    QString name = appName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    }
    return QDir(SettingsFolder()).filePath(name + QStringLiteral(".ini"));
}

QString KeyOf(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString SettingsFolder()
{
    if (!overrideFolder.isEmpty())
        return overrideFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Tolvane"));
}

void SetSettingsFolder(const QString &folder)
{
    overrideFolder = folder;
}

QString GetSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue)
{
    QSettings store(FileFor(appName), QSettings::IniFormat);
    const QVariant value = store.value(KeyOf(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    QDir().mkpath(SettingsFolder());
    QSettings store(FileFor(appName), QSettings::IniFormat);
    store.setValue(KeyOf(section, key), value);
    store.sync();
}

double GetSettingNumber(const QString &appName, const QString &section, const QString &key, double defaultValue)
{
    const QString text = GetSetting(appName, section, key, QString());
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Every number is written in single precision, so "nan", "inf" or a value beyond the
    // single-precision range ("1e300") was never written by the program: the default.
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return defaultValue;
    return value;
}

void SaveSettingNumber(const QString &appName, const QString &section, const QString &key, float value)
{
    SaveSetting(appName, section, key, QString::number(value, 'g', 7));
}
