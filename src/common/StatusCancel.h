#pragma once

// The Status window's Cancel: its button (and the preview's Close) raises the flag, long
// operations poll it and clear it. It lives here, apart from the window, so that code
// with no window (the report runs) reads the same flag the window sets.
bool StatusCancelRequested();
void SetStatusCancel();
void ClearStatusCancel();
