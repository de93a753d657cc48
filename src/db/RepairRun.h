#pragma once

#include "NullValues.h"
#include "Salvage.h"

#include <QString>
#include <functional>

// What Database Repair tells its screen while it runs, and asks it.
struct RepairRunCallbacks {
    // Each step's name as the step begins.
    std::function<void(const QString &step)> stepStarted;
    // The gauge of the null-value scan, 0 to 100.
    std::function<void(int percent)> gauge;
    // Whether Cancel was pressed since the last look, and how to forget it.
    std::function<bool()> cancelRequested;
    std::function<void()> clearCancel;
    // The null-value scan is over (finished, stopped or failed), before the closing message.
    std::function<void()> scanEnded;
};

// Runs Database Repair on the file at `path`: closes the program's database, probes
// the key fields, runs the low-level repair and the compaction, checks and upgrades
// the table structures, and replaces null values; then closes the file and shows the
// closing message. A step that fails has reported itself and ends the run: false.
// The caller opens the database again afterwards, whatever the outcome.
bool RunRepair(const QString &path, const RepairRunCallbacks &callbacks);

// The closing message for `nullValues` values replaced, with the account of the
// repair of a damaged file (RepairAccountText) after it. When records could not be
// read it begins by saying so instead of "Procedure complete.".
QString RepairDoneText(int nullValues, const QString &path = QString(), const RepairOutcome &outcome = {});
