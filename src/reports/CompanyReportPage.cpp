/*
 * Page furniture shared by the company reports. StartReportSheet resets the printer font at the
 * start of a page. The title year and the company's names are printed through these helpers.
 * EndReportPage closes a page with its footer and tells whether the run should go on.
 * DrawReportGuarded wraps a whole report's drawing so that a failure is reported and the document
 * ended. Font size is shared state on the surface: PrintCompanyNamesAndNote and EndReportPage both
 * leave it at 8 points.
 */
#include "CompanyReportPage.h"

#include "ReportLanguage.h"

#include "ColumnLayout.h"
#include "DateFunctions.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "LayoutPrimitives.h"
#include "PrintRun.h"
#include "PrintSurface.h"
#include "ReportClock.h"
#include "ReportValues.h"
#include "TextFunctions.h"

QString TaxationYearText(bool bCurr)
{
    return ReportText(QT_TRANSLATE_NOOP("Reports", "Taxation Year %1"))
        .arg(bCurr ? QStringLiteral("2001") : QStringLiteral("2002"));
}

void StartReportSheet(PrintSurface &surface)
{
    // Only a printer page gets the font reset; a preview keeps the font it has.
    if (!surface.isPreview()) {
        surface.setFontName(QString());
        surface.setFontName(QStringLiteral("Arial"));
    }
}

double PrintCompanyNames(PrintSurface &surface, double x, double y, const ReportCompany &company, double right)
{
    const QString label = ReportText(QT_TRANSLATE_NOOP("Reports", "Company:  "));
    PrintTextFit(surface, x, y, Value(label + CStrX(company.name1)), right);
    if (!IsEmptyString(company.name2)) {
        y += LineHt(surface);
        // Name2 starts after the width of the label, so it sits under Name1 rather than under the
        // label.
        PrintTextFit(surface, x + surface.textWidth(label), y, company.name2, right);
    }
    return y;
}

double PrintCompanyNamesAndNote(PrintSurface &surface, double x, double y, const ReportCompany &company, double right,
                                const QString &note)
{
    const double size = surface.font().size;
    surface.setFontSize(8);
    // The note is measured at 8 points, the size it is printed in. For example, with right at 7.8
    // and a 1.2-inch note, its left is 6.6, and the names end ColumnGap before that.
    const double noteLeft = right - surface.textWidth(note);
    surface.setFontSize(size);
    y = PrintCompanyNames(surface, x, y, company, noteLeft - ColumnGap);
    surface.setFontSize(8);
    PrintTextR(surface, right, y, Value(note));
    return y;
}

bool EndReportPage(PrintSurface &surface, double left, double right, double footerY, int page)
{
    surface.setFontSize(8);
    const QDateTime now = ReportNow();
    PrintText(surface, left, footerY,
              Value(ReportText(QT_TRANSLATE_NOOP("Reports", "Printed on %1 at %2"))
                        .arg(ReportDate(Value(now.date())), now.time().toString(QStringLiteral("HH:mm")))));
    // The page number in the signed number form: a blank, then the digits.
    PrintTextR(surface, right, footerY, Value(ReportText(QT_TRANSLATE_NOOP("Reports", "Page %1")).arg(page)));
    PrinterNewPage(surface);
    // Checked only after the page has been ended, so a cancel still leaves the last page complete;
    // false tells the caller to stop.
    return !StatusCancelRequested();
}

void DrawReportGuarded(PrintSurface &surface, const QString &name, const std::function<void()> &draw)
{
    try {
        draw();
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), name);
        PrinterEndDoc(surface);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), name);
        PrinterEndDoc(surface);
    }
}
