/*
 * Builds the fixed-width lines of the Employee screen's vehicle list. The heading pads its first
 * caption to DescriptionWidth plus one, covering the blank after each description, so the three
 * captions sit over the columns that VehicleListLine produces.
 */
#include "VehicleListText.h"

#include "Functions.h"

#include <QCoreApplication>

namespace {

constexpr int DescriptionWidth = 35;
constexpr int DateWidth = 11;

} // namespace

QString VehicleListLine(const Value &description, const Value &dateAvailable, const Value &dateReturned)
{
    return PadR(description, DescriptionWidth) + QLatin1Char(' ') + PadR(FormatDate(dateAvailable), DateWidth) +
           FormatDate(dateReturned);
}

QString VehicleListHeading()
{
    return PadR(QCoreApplication::translate("Screens", "Vehicles"), DescriptionWidth + 1) +
           PadR(QCoreApplication::translate("Screens", "Available"), DateWidth) +
           QCoreApplication::translate("Screens", "Returned");
}
