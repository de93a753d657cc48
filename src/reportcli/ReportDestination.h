#pragma once

#include "CliOptions.h"

#include <QDir>
#include <QString>

// Where each company's report goes: the one file --output names (or a readable name in
// the folder it names, or standard output for "-"), or readable names (ReportFileName)
// in a folder, by default the working folder. A missing folder is made only below an
// existing folder, other than the root, that the user can write in.
class ReportDestination {
  public:
    ReportDestination(const CliOptions &options, bool oneFile) : m_options(options), m_oneFile(oneFile) {}

    // Checks the file's folder, or makes the folder for several files; a one-line
    // message when it cannot be used.
    QString Prepare();
    QString PathFor(int companyNumber, const QString &companyName, const QString &report) const;

  private:
    const CliOptions &m_options;
    bool m_oneFile;
    QString m_file;
    QDir m_folder;
};
