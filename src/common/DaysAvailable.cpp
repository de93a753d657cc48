/*
 * Counts the days of one year on which a vehicle is available, clamping the two dates to that
 * year. The two public functions differ only in the year passed, CurrentYear or PlanningYear, and
 * both run through Guarded so that a failure gives 0.
 */
#include "DaysAvailable.h"

#include "DateFunctions.h"
#include "ErrorHandling.h"
#include "ProgramState.h"

namespace {

std::int16_t DaysInYear(int year, const Value &dateAvailable, const Value &dateReturned)
{
    // CDateX gives NoDate for anything that is not a date.
    const QDate available = CDateX(dateAvailable);
    const QDate returned = CDateX(dateReturned);
    // Example: with year 2001, a date available of 2000-06-01 starts at 1 Jan 2001. A date
    // returned of 2001-03-10 ends there, and daysTo gives 68, plus 1 is 69.
    const QDate start = available != NoDate() && available.year() >= year ? available : QDate(year, 1, 1);
    const QDate end = returned != NoDate() && returned.year() <= year ? returned : QDate(year, 12, 31);
    // A start after the year (available 2002-02-01 for 2001) or an end before it gives 0.
    if (end < start || end.year() < year || start.year() > year)
        return 0;
    // At most 366 days, which always fits std::int16_t.
    return std::int16_t(start.daysTo(end) + 1);
}

} // namespace

std::int16_t DaysAvailCur(const Value &dateAvailable, const Value &dateReturned)
{
    return Guarded(QStringLiteral("TlvW.DaysAvailCur"), std::int16_t(0),
                   [&] { return DaysInYear(CurrentYear, dateAvailable, dateReturned); });
}

std::int16_t DaysAvailNext(const Value &dateAvailable, const Value &dateReturned)
{
    return Guarded(QStringLiteral("TlvW.DaysAvailNext"), std::int16_t(0),
                   [&] { return DaysInYear(PlanningYear, dateAvailable, dateReturned); });
}
