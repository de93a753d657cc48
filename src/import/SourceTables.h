#pragma once

#include <QString>
#include <QStringList>

class Database;
struct DbfTable;

// The earlier product's six tables under the short names the import queries use, in
// the order they are attached.
QStringList SourceTableNames();

// The path of the table "TL_<name>.DBF" in `folder` (file name in any case); a missing
// file fails with 3011 (object not found), naming it and the folder.
QString SourceTablePath(const QString &folder, const QString &name);

// Loads the table "TL_<name>.DBF" of `folder` into a temporary table `name` of this
// connection (LoadSourceTable). The texts are read in the code page of the file's
// language driver, else in `codePage`. Records marked deleted are left out, and so is a
// part of a record the file ends with. A missing file fails with 3011, a damaged one
// with 3343. Returns the number of control characters taken out of its texts.
int AttachSourceTable(Database &db, const QString &folder, const QString &name, int codePage);

// The two halves of AttachSourceTable: reading the file, and loading what was read
// into a temporary table `name` of this connection, indexed on the keys the import looks
// records up by, so that each look-up is an index search.
DbfTable ReadSourceTable(const QString &folder, const QString &name, int codePage);
void LoadSourceTable(Database &db, const QString &name, const DbfTable &table);

// Stands in for a table that could not be read: an empty temporary table `name` with
// the fields the import looks records up by, so that its look-ups find nothing.
void AttachEmptySourceTable(Database &db, const QString &name);

// Removes this connection's temporary table named exactly `name` (the comparison is
// case-sensitive); none is not a failure. The database file's own tables are never
// touched. Failures: "Import.DeleteTableDef".
void DeleteTableDef(Database &db, const QString &name);
