#include "SingleInstance.h"

#include "Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstance::SingleInstance() : m_lock(new QLockFile(lockPath()))
{
    // Never stale by age: a copy may run for days. A dead owner is still detected.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    delete m_lock;
}

QString SingleInstance::lockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("tolvane.lock"));
}

bool SingleInstance::acquire()
{
    if (m_lock->tryLock(0))
        return true;
    // A lock left by a copy that died is taken over.
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->removeStaleLockFile())
        return m_lock->tryLock(0);
    return false;
}

bool RefuseSecondCopy(SingleInstance &instance)
{
    if (instance.acquire())
        return true;
    MsgBox(QCoreApplication::translate("Screens", "Tolvane is already running"), MsgButtons::OK, MsgIcon::Exclamation,
           QCoreApplication::translate("Screens", "Tolvane"));
    return false;
}
