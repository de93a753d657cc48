/*
 * Decides from each vehicle's availability and return dates whether it falls in the current or the
 * planning year, and rewrites such vehicles into the average-cost form. Both set-wide routines
 * walk a clone of the given recordset, so the caller's cursor stays where it was. The per-vehicle
 * test reads whichever record the cursor it is handed is on.
 */
#include "SalespersonVehicles.h"

#include "DaysAvailable.h"
#include "Recordset.h"

#include <memory>

bool AvailableInEitherYear(const Recordset &vehicles)
{
    const Value available = vehicles.field(QStringLiteral("DateAvailable"));
    const Value returned = vehicles.field(QStringLiteral("DateReturned"));
    // A vehicle counts when either DaysAvailCur or DaysAvailNext gives a positive day count; zero
    // or less in both years leaves it out.
    return DaysAvailCur(available, returned) > 0 || DaysAvailNext(available, returned) > 0;
}

bool AnyVehicleInEitherYear(const Recordset &vehicles)
{
    const std::unique_ptr<Recordset> cursor = vehicles.Clone();
    for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
        // Returns at the first match, so the vehicles after it are not read.
        if (AvailableInEitherYear(*cursor))
            return true;
    }
    return false;
}

int ConvertToAverageCost(const Recordset &vehicles, Currency averageCost)
{
    int written = 0;
    const std::unique_ptr<Recordset> cursor = vehicles.Clone();
    for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
        if (!AvailableInEitherYear(*cursor))
            continue;
        // Edit and Update bracket each qualifying record on its own. The cost type becomes "C",
        // and GST and PST get a default Currency.
        cursor->Edit();
        cursor->setField(QStringLiteral("Description"), QStringLiteral("Vehicle at average cost"));
        cursor->setField(QStringLiteral("SerialNumber"), QString());
        cursor->setField(QStringLiteral("Leased"), false);
        cursor->setField(QStringLiteral("CostType"), QStringLiteral("C"));
        cursor->setField(QStringLiteral("Cost"), averageCost);
        cursor->setField(QStringLiteral("GST"), Currency());
        cursor->setField(QStringLiteral("PST"), Currency());
        cursor->Update();
        ++written;
    }
    return written;
}
