/*
 * Returns the set clock's time when one is set, else the system's current local time.
 */
#include "ReportClock.h"

namespace {
std::function<QDateTime()> &Clock()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime ReportNow()
{
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

void SetReportClock(std::function<QDateTime()> clock)
{
    Clock() = std::move(clock);
}
