#pragma once

#include "ReportChoices.h"

#include <QString>
#include <functional>

struct ReportCompany;

// What the run needs of the report screen.
struct ReportRunHooks {
    // Print and Preview disabled while a run is active; enabled (and Print focused) after.
    std::function<void(bool running)> setRunning;
    // The end of a preview run brings the report screen to the front.
    std::function<void()> bringToFront;
    // The screen closes at the end of a run in which closing was asked for.
    std::function<void()> closeScreen;
};

// One report run with the choices, on the preview when PreviewMode is set, else on the
// printer (or the PDF file): the checks and messages, the record selection, the
// reports in their order, the end of the document and its message. Failures:
// "PrintReports.cmdPrint_Click" after the buttons are enabled again.
void RunReports(const ReportChoices &choices, const ReportCompany &company, const ReportRunHooks &hooks);

// What a run tells when its PDF file could not be written, with the system's reason.
QString PdfNotSavedMessage(const QString &path, const QString &reason);
// What a run tells when "Combine vehicles" could not combine the vehicles of
// `notCombined` employees (both purchased and leased) among `rowCount` selected rows.
QString NotCombinedMessage(qsizetype rowCount, int notCombined);
// What a run sorted by vehicle cost tells first.
QString SortedByCostMessage();
