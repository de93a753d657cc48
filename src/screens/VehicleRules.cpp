/*
 * Turns the Vehicle screen's box texts into save checks and display texts without touching any
 * widget. FirstEntryProblem walks the boxes in a fixed order and returns the first problem it
 * finds. ReturnedDate feeds the day-count functions, and DaysProblem and KilometresProblem do the
 * checks for each year. The remaining functions map the lease, salesperson and province inputs to
 * the stored cost code, the cost caption and translated tax texts. SalesTaxName picks the tax name
 * that CalcTaxTip shows.
 */
#include "VehicleRules.h"

#include "DateText.h"
#include "DaysAvailable.h"
#include "Functions.h"
#include "ProgramState.h"
#include "ProvinceRates.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

namespace {

// The returned date as the day counts take it: a blank box means still available.
Value ReturnedDate(const QString &text)
{
    // A blank box gives NoDate(), so the day counts treat the vehicle as still available.
    // Otherwise the text goes through CDateX, which FirstEntryProblem calls only after IsDate has
    // accepted the text.
    return IsEmptyString(text) ? Value(NoDate()) : Value(CDateX(text));
}

// Compares the typed day count with the most the dates allow, capped at 365. Example: allowed 400
// and typed "370" give most = 365, and 365 < 370, so the problem carries the corrected text "365"
// and focuses `box`. A typed count of 365 or less passes.
std::optional<VehicleEntryProblem> DaysProblem(std::int16_t allowed, const QString &typed, int year,
                                               const QString &title, int box)
{
    const int most = std::min<int>(365, allowed);
    if (most >= CIntX(typed))
        return std::nullopt;
    return VehicleEntryProblem{
        QCoreApplication::translate(
            "Screens", "Based on the dates available and returned, the maximum days available in %1 is %2.")
            .arg(year)
            .arg(most),
        title, box, QString::number(most)};
}

// Passes when the total is at least the personal count. On failure the focus goes to the personal
// box, but a total of 0 sends it to the total box instead. Example: total 0 with personal 50
// focuses totalBox, while total 100 with personal 150 focuses personalBox. No corrected text is
// offered.
std::optional<VehicleEntryProblem> KilometresProblem(const QString &total, const QString &personal, int totalBox,
                                                     int personalBox)
{
    if (CLngX(total) >= CLngX(personal))
        return std::nullopt;
    return VehicleEntryProblem{
        QCoreApplication::translate("Screens", "Personal kilometres may not be more than total kilometres."),
        QCoreApplication::translate("Screens", "Personal Kilometres"), CLngX(total) != 0 ? personalBox : totalBox,
        std::nullopt};
}

} // namespace

std::optional<VehicleEntryProblem> FirstEntryProblem(const QStringList &boxes)
{
    using namespace VehicleBox;
    const QString &available = boxes.at(DateAvailable);
    const QString &returned = boxes.at(DateReturned);
    // An invalid date available stops the checks before the returned date is looked at, since
    // every later check needs `start`.
    if (!IsDate(available))
        return VehicleEntryProblem{QCoreApplication::translate("Screens",
                                                               "Enter a valid date available. For example, enter "
                                                               "May 31, 1999 as %1")
                                       .arg(DateEntryExamples()),
                                   QCoreApplication::translate("Screens", "Invalid Date"), DateAvailable, std::nullopt};
    // A blank returned date is allowed and means the vehicle is still available.
    const bool returnedBlank = IsEmptyString(returned);
    if (!returnedBlank && !IsDate(returned))
        return VehicleEntryProblem{QCoreApplication::translate("Screens",
                                                               "Enter a valid date returned. For example, enter "
                                                               "May 31, 1999 as %1")
                                       .arg(DateEntryExamples()),
                                   QCoreApplication::translate("Screens", "Invalid Date"), DateReturned, std::nullopt};
    const QDate start = CDateX(available);
    // For this problem the focus goes to the date available box, not the returned box.
    if (!returnedBlank && CDateX(returned) < start)
        return VehicleEntryProblem{
            QCoreApplication::translate("Screens", "Date returned may not be earlier than date available."),
            QCoreApplication::translate("Screens", "Date Out of Range"), DateAvailable, std::nullopt};
    const Value end = ReturnedDate(returned);
    // The current year is checked before the planning year, and both day checks come before the
    // kilometres, so a days problem is the one reported when several apply.
    if (auto problem = DaysProblem(DaysAvailCur(start, end), boxes.at(DaysCur), CurrentYear,
                                   QCoreApplication::translate("Screens", "Days Available Current Year"), DaysCur))
        return problem;
    if (auto problem = DaysProblem(DaysAvailNext(start, end), boxes.at(DaysPlan), PlanningYear,
                                   QCoreApplication::translate("Screens", "Days Available Next Year"), DaysPlan))
        return problem;
    if (auto problem = KilometresProblem(boxes.at(TotalKmCur), boxes.at(PersonalKmCur), TotalKmCur, PersonalKmCur))
        return problem;
    // The last check's result is returned as it is, so nullopt here means every entry passed.
    return KilometresProblem(boxes.at(TotalKmPlan), boxes.at(PersonalKmPlan), TotalKmPlan, PersonalKmPlan);
}

bool KilometresInRange(const QString &text)
{
    // The test is on the number CLngX gives, so 999,999 is the last value that passes.
    return CLngX(text) < 1000000;
}

QString VehicleCostType(bool leased, bool monthlyPayment)
{
    // An owned vehicle gets "C" whatever monthlyPayment says.
    if (!leased)
        return QStringLiteral("C");
    return monthlyPayment ? QStringLiteral("M") : QStringLiteral("P");
}

QString CostCaption(bool leased, bool salesperson)
{
    // Leased takes precedence over salesperson.
    if (leased)
        return QCoreApplication::translate("Screens", "Lease cost");
    return salesperson ? QCoreApplication::translate("Screens", "Average cost")
                       : QCoreApplication::translate("Screens", "Acquisition cost");
}

QString SalesTaxName(const QString &prov)
{
    // Any province that IsHSTProv rejects gets "GST".
    return IsHSTProv(prov) ? HstName() : GstName();
}

QString GstName()
{
    return QCoreApplication::translate("Screens", "GST");
}

QString HstName()
{
    return QCoreApplication::translate("Screens", "HST");
}

QString PstName()
{
    return QCoreApplication::translate("Screens", "PST");
}

QString ReplaceTaxesQuestion(const QString &taxName, const QString &shownGst, const QString &shownPst,
                             const QString &gst, const QString &pst)
{
    // Each of the five arguments fills its own placeholder in order. %1 appears twice, so taxName
    // is shown in both places.
    return QCoreApplication::translate("Screens", "This vehicle's %1 is %2 and its PST %3. Replace them with the taxes "
                                                  "calculated on the cost: %1 %4 and PST %5?")
        .arg(taxName, shownGst, shownPst, gst, pst);
}

QString CalcTaxTip(const QString &prov)
{
    // The rates come from PSTStr and GSTStr as ready-made strings, and the second tax's name
    // follows SalesTaxName, so an HST province reads "HST".
    return QCoreApplication::translate("Screens", "Calculate PST at %1 and %2 at %3")
        .arg(PSTStr(prov), SalesTaxName(prov), GSTStr(prov));
}
