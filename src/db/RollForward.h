#pragma once

#include <QString>

// Rolls the database at `path` (not open) one year on, in one transaction, so that it
// is rolled all through or not at all. `bringForward`: last year's planning figures
// become this year's current figures (else current figures start at zero); the new
// planning year starts at zero, except the days available in 2002, computed from the
// vehicle's dates. A company's planned average cost, when above zero, becomes its
// current one either way.
void RollForwardFile(const QString &path, bool bringForward);

// Replaces this year's file with last year's, rolled one year on. The copy is made
// and rolled in a work file beside this year's, which one rename then puts in its
// place; the file replaced is kept as the backup ("Tlv2001.bak"). Holds this year's
// workstation lock exclusively throughout (3196/3356 when another program has it
// open). A failure raises it, this year's file (or its absence) stays as it was and
// the work file is removed.
// Last year's file is checked first (CheckLastYearsFile); a file-system failure of the
// copy names last year's file, the folder and the system's reason (75).
void BringForwardFile(const QString &lastYear, const QString &thisYear, bool bringForward);

// Raises a failure naming last year's file with its path and what is wrong with it:
// a folder (75), missing (3024), empty, not a database, damaged or without the
// companies, employees and vehicles (3049), lacking fields the update needs (3265).
void CheckLastYearsFile(const QString &lastYear);
QString BringForwardWorkFile(const QString &thisYear);
QString BackupFileFor(const QString &thisYear);

// Brings last year's file forward into "Tlv2001.mdb" in the program folder after
// asking whether last year's planning figures become this year's current figures.
// A failure is reported as "TlvW.RollForward" and leaves this year's file as it was;
// false then.
bool RollForward(const QString &lastYear);

// The question asked before the update.
QString RollForwardQuestion();
