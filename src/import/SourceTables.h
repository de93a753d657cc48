#pragma once

#include <QString>
#include <QStringList>

class Database;
struct DbfTable;

// The earlier product's six tables under the short names the import queries use, in
// the order they are attached.
QStringList SourceTableNames();

// Loads the table "TL_<name>.DBF" of `folder` (file name in any case) into a temporary
// table `name` of this connection, indexed on the keys the import looks records up by,
// so that each look-up is an index search. The texts are read in the code page of the
// file's language driver, else in `codePage`. Records marked deleted are left out.
// A missing file fails with 3011 (object not found), a damaged one with 3343.
void AttachSourceTable(Database &db, const QString &folder, const QString &name, int codePage);
// The two halves of AttachSourceTable: reading the file, and loading what was read
// into the temporary table.
DbfTable ReadSourceTable(const QString &folder, const QString &name, int codePage);
void LoadSourceTable(Database &db, const QString &name, const DbfTable &table);

// Removes this connection's temporary table named exactly `name` (the comparison is
// case-sensitive); none is not a failure. The database file's own tables are never
// touched. Failures: "Import.DeleteTableDef".
void DeleteTableDef(Database &db, const QString &name);
