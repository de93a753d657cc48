#pragma once

#include "DbfTable.h"

#include <QHash>
#include <QSet>
#include <QString>

class Database;

// The source tables of one import run. A table is read once; while its look-ups can
// be answered in memory (SourceQuery), it stays there, and it goes into its temporary
// table (LoadSourceTable) only when SQL must answer one, or at once when the engine
// would refuse its fields. Both answer with the same rows in the same order.
class SourceSet {
  public:
    explicit SourceSet(Database &db) : m_db(db) {}

    // Reads TL_<name>.DBF of `folder`; fails as AttachSourceTable does, and returns the
    // number of control characters taken out of its texts.
    int Attach(const QString &folder, const QString &name, int codePage);
    // The table as read, or nullptr when it was not read or is not kept in memory.
    const DbfTable *InMemory(const QString &name) const;
    // Loads a table kept in memory into its temporary table, once.
    void LoadForSql(const QString &name);

  private:
    Database &m_db;
    QHash<QString, DbfTable> m_tables;
    QSet<QString> m_loaded;
};
