#pragma once

#include <QString>

// The per-user settings store: text values addressed by application name, section
// and key. Each application name has its own INI file under the settings folder
// (by default "Tolvane" in the user's configuration folder).

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value);

// Numbers are stored as their text; a value that is not a number, not finite ("nan",
// "inf") or beyond single precision ("1e300") reads as the default.
double GetSettingNumber(const QString &appName, const QString &section, const QString &key, double defaultValue);
// Writes a single-precision number as its shortest text ("1000", "0.16").
void SaveSettingNumber(const QString &appName, const QString &section, const QString &key, float value);

// The folder that holds the settings files. Tests point it at a temporary folder.
QString SettingsFolder();
void SetSettingsFolder(const QString &folder);
