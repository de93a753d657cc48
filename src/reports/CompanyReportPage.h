#pragma once

#include "Provinces.h"

#include <QString>
#include <functional>

class PrintSurface;
struct ReportCompany;

// What the company reports (summary, list, per pay period, remittable tax) share on
// every page: the printer's font selected afresh, the year in the title, the company's
// names, the footer and the page's end, and the failure tail of a report.

// "Taxation Year 2001" (bCurr) or "Taxation Year 2002".
QString TaxationYearText(bool bCurr);
// At the start of every page on the printer, the font is selected afresh.
void StartReportSheet(PrintSurface &surface);
// "Company:  " and the company's Name1 at (x, y) in the current font; Name2, when not
// empty, one line below, under Name1; each shortened to end at `right`. Gives the y of
// the last line printed.
double PrintCompanyNames(PrintSurface &surface, double x, double y, const ReportCompany &company, double right);
// The company's names as PrintCompanyNames prints them, and `note` in 8 points
// right-aligned at `right` on their last line; the names end before the note. The
// font is left at 8 points.
double PrintCompanyNamesAndNote(PrintSurface &surface, double x, double y, const ReportCompany &company, double right,
                                const QString &note);
// The footer in 8 points at footerY: "Printed on <date> at <hh:mm>" at left and
// "Page <n>" right-aligned at right; then the page's end. False when the Status
// window's Cancel asks the report to stop.
bool EndReportPage(PrintSurface &surface, double left, double right, double footerY, int page);
// Runs a report's drawing; a failure is reported under `name` and the document is
// ended, so that a printer job is closed and a waiting preview released.
void DrawReportGuarded(PrintSurface &surface, const QString &name, const std::function<void()> &draw);
