#pragma once

#include <QString>

// Where the program keeps its databases and finds the files it ships, worked out from
// the folder of the executable.
//
// - TOLVANE_HOME, when set, names the data folder.
// - A program run from a build folder or a portable copy keeps its data beside the
//   executable, as long as that folder is writable.
// - An installed program (its shipped files in the data folder beside its bin folder,
//   e.g. /usr/bin and /usr/share/tolvane) keeps its data in the user's own folder,
//   $XDG_DATA_HOME/Tolvane (usually ~/.local/share/Tolvane); so does a copy in a
//   folder the user cannot write to.
class ProgramLayout {
  public:
    explicit ProgramLayout(const QString &executableFolder);

    // Whether the shipped files sit in the installed data folder beside bin.
    bool isInstalled() const;
    // The folder that holds the databases.
    QString dataFolder() const;
    // The folder where installation puts the shipped files, e.g. /usr/share/tolvane.
    QString installedDataFolder() const;
    // A shipped file (rate file, help document): the user's own copy in the data folder,
    // else the one beside the executable, else the installed one. When there is none,
    // the path in the data folder, so that a message names where it belongs.
    QString shippedFile(const QString &fileName) const;

  private:
    QString m_executableFolder;
};
