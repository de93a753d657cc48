/*
 * Prints the employee's one-page request to have the automobile benefit computed by the optional
 * calculation. The wording is federal or Quebec by bFed, and the taxation year is 2001 when bCurr,
 * else 2002. Draw works down the page with one running y: a title block between two rules, the
 * employer's names from `company`, the election sentence, then signature and date lines under the
 * employee's name from the current row. It ends with a footer and a page break. PrintElectionForm
 * wraps Draw, so a failure is reported under "PrintReports.PrintElectionForm" and the document is
 * then ended.
 */
#include "ElectionForm.h"

#include "ReportLanguage.h"

#include "DataEntryForm.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "LayoutPrimitives.h"
#include "PrintSurface.h"
#include "ReportValues.h"

namespace {

// Page geometry, inches.
constexpr double LineStart = 0.7;
constexpr double LineEnd = 7.8;
constexpr double LabelColumn = 0.9;
constexpr double TextColumn = 1.9;
constexpr double SignatureColumn = 4.2;
constexpr double Centre = 4.25;

// Every gap is a multiple of LineHt, which measures text in the font set at that moment. The title
// lines therefore step by 12-point heights, and changing a font call here also changes the spacing
// below it.
void Draw(PrintSurface &s, const Recordset &row, bool bFed, bool bCurr, const ReportCompany &company)
{
    // Sets the font name and paper first, because every LineHt call below depends on the font.
    SetupPrintObj(s, 1, 1);
    double y = 0.5;
    PrintStandardLine(s, LineStart, y, LineEnd, y);
    y += LineHt(s, 0.5);
    s.setFontSize(12);
    s.setFontBold(true);
    PrintTextC(s, Centre, y,
               Value(bFed ? ReportText(QT_TRANSLATE_NOOP("Reports", "Federal Automobile Taxable Benefit"))
                          : ReportText(QT_TRANSLATE_NOOP("Reports", "Quebec Automobile Taxable Benefit"))));
    y += LineHt(s);
    PrintTextC(s, Centre, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Request to Use Optional Calculation")));
    s.setFontBold(false);
    y += LineHt(s);
    PrintTextC(s, Centre, y,
               Value(ReportText(QT_TRANSLATE_NOOP("Reports", "Taxation Year %1"))
                         .arg(bCurr ? QStringLiteral("2001") : QStringLiteral("2002"))));
    y += LineHt(s, 1.5);
    PrintStandardLine(s, LineStart, y, LineEnd, y);
    // Five blank lines separate the title block from the employer.
    y += LineHt(s, 5);
    PrintText(s, LabelColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Employer:  ")));
    PrintTextFit(s, TextColumn, y, company.name1, LineEnd);
    y += LineHt(s);
    PrintTextFit(s, TextColumn, y, company.name2, LineEnd);
    y += LineHt(s, 10);
    PrintText(
        s, TextColumn, y,
        ReportText(QT_TRANSLATE_NOOP("Reports", "I hereby elect to have my automobile benefit calculated pursuant")));
    y += LineHt(s);
    PrintText(s, TextColumn, y,
              bFed ? ReportText(QT_TRANSLATE_NOOP("Reports", "to Section 6(1)(k) of the Canadian Income Tax Act."))
                   : ReportText(QT_TRANSLATE_NOOP("Reports", "to Section 41.1 of the Quebec Taxation Act.")));
    y += LineHt(s, 10);
    // The signature line. The employee's name (the row's Name field) goes beneath it and is cut
    // with an ellipsis at LineEnd so it cannot run off the page.
    PrintText(s, SignatureColumn, y, Value(InputLine(s, 3)));
    y += LineHt(s, 1.5);
    PrintTextFit(s, SignatureColumn, y, row.field(QStringLiteral("Name")), LineEnd);
    y += LineHt(s, 5);
    PrintText(s, SignatureColumn, y, Value(InputLine(s, 1.5)));
    y += LineHt(s, 1.5);
    PrintText(s, SignatureColumn, y, ReportText(QT_TRANSLATE_NOOP("Reports", "Date")));
    s.setFontSize(10);
    // The footer is drawn at a fixed y of 10 inches, right-aligned at LineEnd in 10-point, so it
    // does not depend on the running y.
    PrintTextR(s, LineEnd, 10, "Tolvane");
    // Ends the page, so whatever the run draws next starts on a fresh one.
    PrinterNewPage(s);
}

} // namespace

void PrintElectionForm(PrintSurface &surface, const Recordset &rows, bool bFed, bool bCurr,
                       const ReportCompany &company)
{
    // Both handlers do the same thing: report the current failure, then end the document. After an
    // error, no half-drawn document stays open.
    try {
        Draw(surface, rows, bFed, bCurr, company);
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintElectionForm"));
        PrinterEndDoc(surface);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("PrintReports.PrintElectionForm"));
        PrinterEndDoc(surface);
    }
}
