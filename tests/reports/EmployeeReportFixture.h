#pragma once

// The per-employee report tests that need the main window: EmployeeReportFixtureOn
// over the windowed report fixture.
#include "EmployeeReportDataFixture.h"
#include "ReportFixture.h"

using EmployeeReportFixture = EmployeeReportFixtureOn<ReportFixture>;
