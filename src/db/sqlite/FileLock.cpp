#include "FileLock.h"

#include "EngineError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Open-file-description locks: they belong to the open lock file, not to the process,
// so closing some other descriptor of the same file in this program never drops
// them, and two openings in one program see each other as two workstations.
bool SetLock(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    lock.l_pid = 0;
    while (fcntl(fd, F_OFD_SETLK, &lock) == -1) {
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        RaiseEngine(EngineError::DiskError);
    }
    return true;
}

short LockType(WorkstationLock::Mode mode)
{
    switch (mode) {
    case WorkstationLock::Mode::Shared: return F_RDLCK;
    case WorkstationLock::Mode::Exclusive: return F_WRLCK;
    case WorkstationLock::Mode::None: break;
    }
    return F_UNLCK;
}

} // namespace

QString FileLock::FileFor(const QString &databasePath)
{
    return databasePath + QStringLiteral(".lock");
}

FileLock::FileLock(const QString &databasePath) : m_file(FileFor(databasePath))
{
    openFile();
}

void FileLock::openFile()
{
    const QByteArray native = m_file.toLocal8Bit();
    m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A reader in a folder it cannot write to still takes the shared lock on the
    // existing file: a shared lock needs the file open for reading only.
    if (m_fd == -1 && (errno == EACCES || errno == EROFS))
        m_fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd == -1)
        RaiseEngine(EngineError::CannotOpenFile, m_file);
}

bool FileLock::stillInPlace() const
{
    struct stat open {};
    struct stat named {};
    return ::fstat(m_fd, &open) == 0 && ::stat(m_file.toLocal8Bit().constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool FileLock::RemoveIfUnused(const QString &databasePath)
{
    const QByteArray native = FileFor(databasePath).toLocal8Bit();
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd == -1)
        return false;
    bool removed = false;
    try {
        removed = SetLock(fd, F_WRLCK) && ::unlink(native.constData()) == 0;
    } catch (const Failure &) {
        removed = false;
    }
    ::close(fd);
    return removed;
}

FileLock::~FileLock()
{
    if (m_fd != -1)
        ::close(m_fd);
}

bool FileLock::tryTake(Mode mode)
{
    if (mode == m_mode)
        return true;
    if (!SetLock(m_fd, LockType(mode)))
        return false;
    // The first lock taken may be on a file that RemoveIfUnused took away meanwhile:
    // then the file in place is opened (or made) and locked instead.
    if (m_mode == Mode::None && mode != Mode::None && !stillInPlace()) {
        ::close(m_fd);
        m_fd = -1;
        openFile();
        return tryTake(mode);
    }
    m_mode = mode;
    return true;
}
