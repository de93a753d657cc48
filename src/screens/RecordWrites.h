#pragma once

#include "ErrorHandling.h"
#include "RecordScreen.h"

#include <QString>
#include <utility>

// Cancels the add or edit left pending on CompanySet, EmployeeSet or VehicleSet by a
// write that failed. Until then the set reads the pending values in place of the stored
// record, and the next Edit and save would write them over the current record.
void CancelPendingEdits();

// The error tail of a routine that writes records: like Guarded, and when the body fails
// (another workstation holds a lock, a value does not fit), the pending adds and edits
// are cancelled first, so that the sets show what is stored while the failure is reported.
template <class R, class Body> R GuardedWrite(const QString &name, R onFailure, Body &&body)
{
    return Guarded(name, onFailure, [&]() -> R {
        try {
            return std::forward<Body>(body)();
        } catch (...) {
            CancelPendingEdits();
            throw;
        }
    });
}

// Adds a record to `set` through `add` for `screen`. When the write fails, the pending
// add is cancelled and the screen shows the current record as stored (hidden when there
// is none) before the failure goes on to the caller's error tail: a record that could
// not be written was never added, and the screen must not look as if it had been.
template <class Add> void AddingRecord(RecordScreen &screen, const ProgramRecordset &set, Add &&add)
{
    try {
        std::forward<Add>(add)();
    } catch (...) {
        CancelPendingEdits();
        screen.ShowStoredRecord(set);
        throw;
    }
}
