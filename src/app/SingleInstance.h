#pragma once

#include <QString>

class QLockFile;

// One running copy per user: a lock file in the user's runtime folder, held for the
// life of the program. A copy that crashed leaves a lock that names a dead process,
// which the next start takes over.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this copy now holds the lock; false when another running copy has it.
    bool acquire();
    static QString lockPath();

private:
    QLockFile *m_lock;
};

// Start-up's first step: when another copy runs, shows "Tolvane is already running"
// and returns false.
bool RefuseSecondCopy(SingleInstance &instance);
