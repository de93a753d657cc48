#pragma once

#include "ReportChoices.h"
#include "RunMessages.h"

#include <QString>
#include <functional>

class Recordset;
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

// On the printer, before anything is drawn: with two rows or more, asks whether to go
// on (" 5 vehicles match the criteria you have selected. Continue?"); false on No. With
// eleven rows or more, shows the progress window with its Cancel button. In preview,
// and for a single blank form, asks nothing and shows nothing.
bool ConfirmEmployeeRun(const Recordset &rows, const ReportChoices &choices, bool previewMode);
