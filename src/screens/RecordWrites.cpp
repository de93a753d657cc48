/*
 * Cancels the pending add or edit of each of the three program sets that is open and editing.
 */
#include "RecordWrites.h"

#include "DbState.h"

void CancelPendingEdits()
{
    for (const ProgramRecordset *set : {&CompanySet, &EmployeeSet, &VehicleSet}) {
        IgnoringFailures([set] {
            if (*set && (*set)->EditMode() != Recordset::EditNone)
                (*set)->CancelUpdate();
        });
    }
}
