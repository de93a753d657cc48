#pragma once

#include "RecordScreen.h"

// Releases the open record screens without their closing questions.
inline void ReleaseOpenScreens()
{
    for (const char *name : {"Vehicle", "Employee", "Company"}) {
        if (QWidget *screen = OpenScreen(QLatin1String(name)))
            delete screen;
    }
}
