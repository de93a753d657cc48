#pragma once

#include "ReportChoices.h"

// The report screen's choices in the settings store (section "Settings" under the
// program's title): booleans as "True"/"False", check boxes as "0"/"1".
//
// Loading reads what the given kind uses, in the screen's order: a later key that is
// set wins over an earlier one ("ReportYearPlan" over "ReportYearCurr", the last of the
// five sort keys that is "True"). Kind 3 always starts with "Federal only".
ReportChoices LoadReportSettings(ReportKind kind);
// Saving writes "ReportEmpAll" for kinds 2 and 3, the three Quebec keys for kind 2,
// "Report0" to "Report4" for kind 1, and every other key for every kind.
void SaveReportSettings(const ReportChoices &choices);
