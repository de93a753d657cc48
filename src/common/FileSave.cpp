#include "FileSave.h"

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

// Writes, syncs and closes; the descriptor is closed whatever happens. errno tells the
// first step that failed.
bool WriteSyncClose(int fd, const QByteArray &data)
{
    const bool written = WriteAll(fd, data) && SyncIfFile(fd);
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written)
        errno = error;
    return written && closed;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QString WriteDirectly(const QByteArray &native, const QByteArray &data)
{
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
    if (fd == -1 || !WriteSyncClose(fd, data))
        return SystemReason(errno);
    return QString();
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
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    const bool exists = ::stat(native.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        return SystemReason(errno);
    if (exists && S_ISDIR(info.st_mode))
        return SystemReason(EISDIR);
    if (exists && !S_ISREG(info.st_mode))
        return WriteDirectly(native, data);

    QByteArray part = native + ".part-XXXXXX";
    const int fd = ::mkostemp(part.data(), O_CLOEXEC);
    if (fd == -1)
        return SystemReason(errno);
    // mkostemp makes the file private; it gets the mode a new file, or the older one, has.
    const mode_t mode = exists ? info.st_mode & 07777 : NewFileMode();
    const bool modeSet = ::fchmod(fd, mode) == 0;
    const int modeError = errno;
    if (!modeSet)
        ::close(fd);
    if (!modeSet || !WriteSyncClose(fd, data) || ::rename(part.constData(), native.constData()) == -1) {
        if (!modeSet)
            errno = modeError;
        const int error = errno;
        ::unlink(part.constData());
        return SystemReason(error);
    }
    // The new name itself is on disk once the folder is synced.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd != -1) {
        const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL;
        const int error = errno;
        ::close(folderFd);
        if (!synced)
            return SystemReason(error);
    }
    return QString();
}
