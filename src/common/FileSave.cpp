/*
 * Writes a finished document so that it ends up either whole or not at all. The low-level helpers
 * write every byte, sync regular files, and work out a new file's mode from the umask.
 * WholeFileWriter gathers writes in m_buffer and sends them to m_fd. That descriptor is a hidden
 * ".part-" sibling of the target, the target itself for devices and pipes, or a nameless temporary
 * file for the descriptor form. commit() flushes, syncs and closes, then renames the part file
 * into place or copies the temporary file to m_target. Only the first errno passed to fail() is
 * kept, and later steps check m_error.
 */
#include "FileSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool WriteAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    // write() may take fewer bytes than asked, so it loops until all are written. An interrupted
    // call (EINTR) is retried, and on failure errno is left set for the caller to report.
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            // A device that takes nothing more is as good as full.
            errno = ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Syncs a regular file; devices and pipes have nothing to sync.
bool SyncIfFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) == -1)
        return false;
    if (!S_ISREG(info.st_mode))
        return true;
    return ::fsync(fd) == 0;
}

mode_t NewFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 and put straight back. With a
    // mask of 022 the mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString WriteAllTo(int fd, const QByteArray &data)
{
    if (!WriteAll(fd, data) || !SyncIfFile(fd))
        return SystemReason(errno);
    return QString();
}

QString SaveWholeFile(const QString &path, const QByteArray &data)
{
    WholeFileWriter file(path);
    file.write(data);
    return file.commit();
}

namespace {

// Writes are gathered up to this size before they go to the system.
constexpr qsizetype WriteChunk = 256 * 1024;

} // namespace

WholeFileWriter::WholeFileWriter(const QString &path) : m_native(QFile::encodeName(path))
{
    struct stat info {};
    const bool exists = ::stat(m_native.constData(), &info) == 0;
    // Only a missing file (ENOENT) goes on to be created. Any other stat failure, such as EACCES
    // on the folder, is recorded, and every later write returns false.
    if (!exists && errno != ENOENT) {
        fail(errno);
    } else if (exists && S_ISDIR(info.st_mode)) {
        fail(EISDIR);
    } else if (exists && !S_ISREG(info.st_mode)) {
        // A device or a pipe is written to directly.
        m_fd = ::open(m_native.constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd == -1)
            fail(errno);
    } else {
        // The part file sits in the target's own folder so that the final rename stays on one file
        // system. mkostemp replaces the six X's inside m_part itself.
        m_part = m_native + ".part-XXXXXX";
        m_fd = ::mkostemp(m_part.data(), O_CLOEXEC);
        if (m_fd == -1) {
            m_part.clear();
            fail(errno);
            return;
        }
        // mkostemp makes the file private; it gets the mode a new file, or the older one, has.
        m_mode = exists ? info.st_mode & 07777 : NewFileMode();
        if (::fchmod(m_fd, m_mode) == -1)
            fail(errno);
    }
}

WholeFileWriter::WholeFileWriter(int fd) : m_target(fd)
{
    // An unnamed file in the temporary folder, gone with the program whatever happens.
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    // O_TMPFILE makes a file with no name at all. Where that is refused, a named file is made and
    // unlinked at once, which leaves it open but nameless.
    m_fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd != -1)
        return;
    QByteArray name = folder + "/tolvane-XXXXXX";
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd == -1)
        fail(errno);
    else
        ::unlink(name.constData());
}

WholeFileWriter::~WholeFileWriter()
{
    if (!m_done)
        abandon();
}

void WholeFileWriter::fail(int error)
{
    if (m_error == 0)
        m_error = error;
}

bool WholeFileWriter::flush()
{
    if (m_error == 0 && !m_buffer.isEmpty() && !WriteAll(m_fd, m_buffer))
        fail(errno);
    m_buffer.clear();
    return m_error == 0;
}

bool WholeFileWriter::write(const char *data, qint64 size)
{
    if (m_error != 0 || m_done)
        return false;
    // A write that would overflow the chunk first sends what is already buffered, so bytes keep
    // their order. For example, 200 KiB buffered plus a 100 KiB write sends the 200 KiB, then
    // buffers the 100 KiB.
    if (m_buffer.size() + size > WriteChunk && !flush())
        return false;
    if (size > WriteChunk) {
        if (!WriteAll(m_fd, QByteArray::fromRawData(data, size)))
            fail(errno);
        return m_error == 0;
    }
    m_buffer.append(data, size);
    return true;
}

QString WholeFileWriter::commit()
{
    if (m_done)
        return m_error ? SystemReason(m_error) : QString();
    flush();
    if (m_error == 0 && m_target != -1) {
        // Everything is made: now it goes to the descriptor.
        if (::lseek(m_fd, 0, SEEK_SET) == -1)
            fail(errno);
        QByteArray chunk(WriteChunk, Qt::Uninitialized);
        while (m_error == 0) {
            const ssize_t got = ::read(m_fd, chunk.data(), size_t(chunk.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(errno);
            if (got <= 0)
                break;
            if (!WriteAll(m_target, QByteArray::fromRawData(chunk.constData(), got)))
                fail(errno);
        }
        if (m_error == 0 && !SyncIfFile(m_target))
            fail(errno);
    } else if (m_error == 0 && !SyncIfFile(m_fd)) {
        fail(errno);
    }
    if (m_fd != -1 && ::close(m_fd) == -1)
        fail(errno);
    m_fd = -1;
    m_done = true;
    if (m_error == 0 && !m_part.isEmpty() && ::rename(m_part.constData(), m_native.constData()) == -1)
        fail(errno);
    if (m_error != 0) {
        if (!m_part.isEmpty())
            ::unlink(m_part.constData());
        return SystemReason(m_error);
    }
    if (m_part.isEmpty())
        return QString();
    // The new name itself is on disk once the folder is synced.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_native)).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd != -1) {
        // EINVAL means the folder's file system cannot sync a folder, which is not treated as a
        // failure. errno is saved before close() can change it.
        const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL;
        const int error = errno;
        ::close(folderFd);
        if (!synced)
            return SystemReason(error);
    }
    return QString();
}

void WholeFileWriter::abandon()
{
    if (m_done)
        return;
    // m_done is set first so that the destructor does not abandon twice. ECANCELED makes a later
    // commit() report a failure.
    m_done = true;
    m_buffer.clear();
    if (m_fd != -1)
        ::close(m_fd);
    m_fd = -1;
    if (!m_part.isEmpty())
        ::unlink(m_part.constData());
    if (m_error == 0)
        m_error = ECANCELED;
}
