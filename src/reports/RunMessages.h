#pragma once

#include <QString>

// The messages of a report run that the report screen and tolvane-report both tell.

// What a run tells when its PDF file could not be written, with the system's reason.
QString PdfNotSavedMessage(const QString &path, const QString &reason);
// What a run tells when "Combine vehicles" could not combine the vehicles of
// `notCombined` employees (both purchased and leased) among `rowCount` selected rows.
QString NotCombinedMessage(qsizetype rowCount, int notCombined);
// What a run sorted by vehicle cost tells first.
QString SortedByCostMessage();
