#pragma once

#include "Recordset.h"

#include <utility>

// Edits the current record of `set`: Edit, then `assign` sets its fields, then Update.
// A failure on the way cancels the edit, so that the record stays as stored and no
// value stays pending for the set's next Edit, and goes on to the caller.
template <class Assign> void EditRecord(Recordset &set, Assign &&assign)
{
    set.Edit();
    try {
        std::forward<Assign>(assign)();
        set.Update();
    } catch (...) {
        set.CancelUpdate();
        throw;
    }
}
