#pragma once

#include <QIcon>

// The program icon (a car before a receipt marked with a dollar sign), in every size
// the desktop installs, from the program's own resources.
QIcon ProgramIcon();
