#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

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

// A document written piece by piece as it is made, so that a large one is never held
// whole in memory, with the same guarantee as SaveWholeFile: after commit() the file is
// there whole, after a failure or abandon() it is not there at all (an older file of
// that name stays as it was).
class WholeFileWriter {
  public:
    // Starts the file at `path`, as SaveWholeFile writes it.
    explicit WholeFileWriter(const QString &path);
    // Starts what commit() sends to the open descriptor `fd` (standard output, say):
    // it is held in a temporary file until then, so that a document that fails half-way
    // sends nothing.
    explicit WholeFileWriter(int fd);
    // A file neither committed nor abandoned is abandoned.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Adds bytes after those written so far. False once anything has failed.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &data) { return write(data.constData(), data.size()); }
    // Syncs the file and puts it in place. Returns an empty string when it is there
    // whole, else the system's reason for the first failure (the file is then removed).
    QString commit();
    // Removes what was written.
    void abandon();

  private:
    bool flush();
    void fail(int error);

    QByteArray m_native;   // the file's name; empty when writing to a descriptor
    QByteArray m_part;     // the name written under until commit; empty when written directly
    int m_fd = -1;         // what is written now
    int m_target = -1;     // the descriptor commit() copies to
    mode_t m_mode = 0;
    int m_error = 0;       // the first failure's errno
    bool m_done = false;
    QByteArray m_buffer;
};

// Writes all of `data` to the open descriptor `fd` (standard output, say) and syncs it
// when it is a regular file. Returns an empty string, else the system's reason.
QString WriteAllTo(int fd, const QByteArray &data);
