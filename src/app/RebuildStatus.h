#pragma once

// Shows a table's structure rebuild in the Status window, with its gauge, once the
// rebuild has run for `showAfterMs` (a second unless told otherwise), and hides the
// window when the rebuild ends. While the window shows, pending window events are
// processed at each step of progress, except the user's input, so the window paints.
void ConnectRebuildStatus(int showAfterMs = 1000);
