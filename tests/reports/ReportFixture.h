#pragma once

// The report tests that need the main window (the report screen, the preview, the
// runs): ReportFixtureOn over the screens' fixture.
#include "../screens/ScreenFixture.h"
#include "ReportDataFixture.h"

using ReportFixture = ReportFixtureOn<ScreenFixture>;
