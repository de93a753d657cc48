#pragma once

#include <QString>

// The work file of a compaction: "_TEMP.MDB" in the database's folder.
QString CompactionWorkFile(const QString &path);

// Compacts the database at `path`, which this program must not have open: a left-over
// work file is removed, the database is copied into the work file without its free
// pages, the copy is checked, and one rename puts it in the database's place. Holds
// the database's workstation lock exclusively throughout (3196/3356 when another
// program has it open). A failure at any step raises it; the database stays as it was
// and the work file is removed.
void CompactDatabaseFile(const QString &path);
