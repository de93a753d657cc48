#pragma once

#include "FieldDef.h"

#include <QString>

// Brings a table of AppDatabase to its defined structure (TblStruct). A table that
// matches (same fields in order, names compared without regard to case, same type
// codes and text sizes) is left untouched; otherwise the table is rebuilt under the
// name "TEMP", its records copied across, and TEMP takes its name. The whole rebuild
// runs in one transaction, so an interruption at any point leaves the old table whole.
// Failures: 3265 is passed over; 3212 (another opener holds a lock) shows the
// structure-upgrade message and ends the program; others go to the Retry/Ignore tail
// ("TlvW.TblSetup"), where Retry runs the failed step again.
void TblSetup(const QString &tableName);
// TblSetup for each of TableNames in order.
void TblSetupAll();

// The structure-upgrade message shown when another opener blocks a rebuild.
QString StructureLockedMessage();

// The defined structure of a table (TblStruct), under the table's own name, with the
// defaults a rebuild gives its fields.
TableDef DefinedTable(const QString &tableName);
