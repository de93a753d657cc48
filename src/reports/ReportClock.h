#pragma once

#include <QDateTime>
#include <functional>

// Today's date and time as the report footers print them. Tests fix it.
QDateTime ReportNow();
// Replaces the clock; an empty function restores the system clock.
void SetReportClock(std::function<QDateTime()> clock);
