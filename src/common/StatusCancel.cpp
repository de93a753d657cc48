/*
 * One process-wide flag in a function-local static, read, raised and cleared here.
 */
#include "StatusCancel.h"

namespace {

bool &Flag()
{
    static bool raised = false;
    return raised;
}

} // namespace

bool StatusCancelRequested()
{
    return Flag();
}

void SetStatusCancel()
{
    Flag() = true;
}

void ClearStatusCancel()
{
    Flag() = false;
}
