#pragma once

#include <QByteArray>
#include <QString>

// Writing a finished document (a PDF file, a CSV file) so that it is either there whole
// or not at all. Every write, the sync to disk and the close are checked; a failure
// returns the system's reason ("No space left on device"), never a partial success.

// Writes `data` to the file at `path`. A regular file (or a missing one) is written
// under another name in the same folder, synced and then renamed into place, so an
// older file of that name stays as it was until the new one is complete; on a failure
// the file written so far is removed. Anything else at `path` (a device such as
// /dev/null, a pipe) is written to directly. Returns an empty string when the file was
// written, else the system's reason.
QString SaveWholeFile(const QString &path, const QByteArray &data);

// Writes all of `data` to the open descriptor `fd` (standard output, say) and syncs it
// when it is a regular file. Returns an empty string, else the system's reason.
QString WriteAllTo(int fd, const QByteArray &data);
