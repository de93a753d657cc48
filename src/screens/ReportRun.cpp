/*
 * Runs one report job from start to end. RunReports sets the report language, builds a Run on the
 * stack and calls Go, then Finish; a caught failure goes through Abandon and Finish before it is
 * reported. Go's Reports makes the checks and the record selection, opens the preview or printer
 * target into the shared PrintRun().PrintTarget and draws the employee or company reports. End
 * then ends the document and says what became of it, and it is skipped whenever Reports returns
 * false. Finish resets the shared PrintRun state and calls the screen's hooks, however the run
 * went.
 */
#include "ReportRun.h"

#include <QCoreApplication>

#include "ReportLanguage.h"

#include "DbState.h"
#include "EmployeeListReport.h"
#include "EmployeeReportRun.h"
#include "ErrorHandling.h"
#include "LayoutPrimitives.h"
#include "PayPeriodReport.h"
#include "Preview.h"
#include "PreviewSurface.h"
#include "PrintRun.h"
#include "PrinterSurface.h"
#include "PrinterTarget.h"
#include "ReportValues.h"
#include "SelectRecords.h"
#include "SlipAmountsReport.h"
#include "Status.h"
#include "TBSummaryReport.h"
#include "TaxReport.h"

#include <QApplication>

namespace {

// Puts a space before a number that is not negative, so 5 gives " 5" and -3 gives "-3";
// ConfirmEmployeeRun's question starts with it.
QString SignedNumber(qsizetype n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

void Inform(const QString &text, const QString &title = QString())
{
    MsgBox(text, MsgButtons::OK, MsgIcon::Information, title);
}

// One run's state. It holds the caller's choices, company and hooks by reference, so it must not
// outlive them. It owns the selected rows, and the preview surface or printer target that
// PrintTarget points into while the run lasts.
class Run {
  public:
    Run(const ReportChoices &choices, const ReportCompany &company, const ReportRunHooks &hooks)
        : choices(choices), company(company), hooks(hooks)
    {
    }

    void Go()
    {
        if (!Reports())
            return;
        End();
    }

    // Step 12: whatever happened, the screen is ready for the next run.
    void Finish()
    {
        StatusBox(false);
        // PrintTarget may point at this Run's own preview or printer surface, which is destroyed
        // with the Run, so it is cleared before the Run ends.
        PrintRun().PrintTarget = nullptr;
        if (hooks.setRunning)
            hooks.setRunning(false);
        PrintRun().PreviewMode = false;
        // Closing comes last, once the run's shared state is reset and setRunning(false) has been
        // called.
        if (PrintRun().CloseRequested && hooks.closeScreen)
            hooks.closeScreen();
    }

    void Abandon()
    {
        // Ends whatever the failed run had started: any open preview, and the printer document
        // only when OpenPrinterTarget gave a surface.
        Preview::CloseOpen();
        if (printer.surface)
            printer.surface->endDoc();
    }

  private:
    // Steps 2 to 10; false when the run ends without reaching the end of the document.
    bool Reports()
    {
        // With neither year chosen, no report could draw a page.
        if (!choices.currentYear && !choices.planningYear) {
            Inform(QCoreApplication::translate("ReportRun", "Select either current year or planning year."));
            return false;
        }
        // SelectRecords fills this with the count of rows it could not combine; it is read only
        // when the combined choice is set.
        std::int16_t notCombined = 0;
        rows = SelectRecords(AppDb(), choices, company, notCombined);
        if (!rows)
            return false; // the selection has reported its failure
        if (rows->RecordCount() == 0) {
            Inform(QCoreApplication::translate("ReportRun",
                                               "No employees with vehicles match the criteria you have selected."));
            return false;
        }
        if (choices.sort == ReportSort::Cost)
            Inform(SortedByCostMessage(), QCoreApplication::translate("ReportRun", "Report Sorted by Cost"));
        // From here on the run counts as active. A cancel or close request left over from an
        // earlier run is cleared, and Finish undoes setRunning(true) whatever the ending.
        ClearStatusCancel();
        PrintRun().CloseRequested = false;
        if (hooks.setRunning)
            hooks.setRunning(true);
        if (choices.combined && notCombined > 0)
            Inform(NotCombinedMessage(rows->RecordCount(), notCombined),
                   QCoreApplication::translate("ReportRun", "Combined Vehicle Reports"));
        // Every kind but the company summaries prints row by row and needs no report ticked.
        if (choices.iReport != ReportKind::CompanySummaries)
            return EmployeeReports();
        if (!AnyReportChecked()) {
            MsgBox(QCoreApplication::translate("ReportRun", "At least one report must be selected"));
            return false;
        }
        // The target is opened only after every check has passed, so a refused run never starts a
        // document.
        if (!OpenTarget())
            return false;
        return CompanyReports();
    }

    bool AnyReportChecked() const
    {
        bool any = false;
        for (bool checked : choices.reports)
            any = any || checked;
        return any;
    }

    bool OpenTarget()
    {
        // Preview draws on this Run's own surface. The printer target may come back without a
        // surface, and the run then ends here with End skipped.
        if (PrintRun().PreviewMode) {
            PrintRun().PrintTarget = &preview;
            return true;
        }
        printer = OpenPrinterTarget();
        PrintRun().PrintTarget = printer.surface.get();
        return printer.surface != nullptr;
    }

    // The detailed computation or the data entry form, row by row.
    bool EmployeeReports()
    {
        // The confirmation comes before the target opens, so answering No opens no document;
        // ConfirmEmployeeRun also shows the progress window for long runs.
        if (!ConfirmEmployeeRun(*rows, choices, PrintRun().PreviewMode) || !OpenTarget())
            return false;
        PrintEmployeeReports(*PrintRun().PrintTarget, *rows, choices, company);
        return true;
    }

    // Steps 9 and 10: each chosen report for the current year, then for the planning
    // year; a close request stops the run after the report that was drawing. False
    // when the Quebec selection found nothing: the document is then already ended.
    bool CompanyReports()
    {
        PrintSurface &surface = *PrintRun().PrintTarget;
        using Draw = std::function<void(bool bCurr)>;
        // The five reports in their printing order, each drawn for the chosen years. The QST
        // report follows separately because it needs its own selection.
        const std::pair<CompanyReport, Draw> reports[] = {
            {CompanyReport::TBSummary, [&](bool bCurr) { PrintTBSummaryReport(surface, *rows, bCurr, company); }},
            {CompanyReport::EmployeeList, [&](bool bCurr) { PrintEmployeeList(surface, *rows, bCurr, company); }},
            {CompanyReport::PayPeriod, [&](bool bCurr) { PrintPayPeriodReport(surface, *rows, bCurr, company); }},
            {CompanyReport::RemittableGST, [&](bool bCurr) { PrintTaxReport(surface, *rows, bCurr, true, company); }},
            {CompanyReport::SlipAmounts, [&](bool bCurr) { PrintSlipAmountsReport(surface, *rows, bCurr, company); }},
        };
        for (const auto &[report, draw] : reports) {
            // A close request during a report ends the loop but returns true. End then still ends
            // the document with the pages drawn so far, and the remaining reports, QST included,
            // are skipped.
            if (choices.Report(report) && !EachYear(draw))
                return true;
        }
        if (!choices.Report(CompanyReport::RemittableQST))
            return true;
        // The QST report covers the Quebec employees alone: a second selection, from the
        // work table the first one built.
        rows.reset();
        // The first selection's recordset is released just before the second is taken from the
        // work table the first one built.
        rows = SelectWorkTableRecords(AppDb(), choices, company, QStringLiteral("QC"));
        if (!rows)
            return true; // the selection has reported its failure
        if (rows->RecordCount() == 0) {
            Inform(QCoreApplication::translate("ReportRun",
                                               "No employees with vehicles match the criteria you have selected."));
            // The reports drawn so far still go out.
            Preview::CloseOpen();
            // The document is ended here and false is returned, so that End does not end it a
            // second time.
            PrinterEndDoc(surface);
            return false;
        }
        EachYear([&](bool bCurr) { PrintTaxReport(surface, *rows, bCurr, false, company); });
        return true;
    }

    // False when closing was asked for during a report.
    bool EachYear(const std::function<void(bool bCurr)> &draw)
    {
        // The current year comes first, then the planning year. With both chosen, a close request
        // during the current-year pass stops the run before the planning-year pass.
        for (bool bCurr : {true, false}) {
            if (!(bCurr ? choices.currentYear : choices.planningYear))
                continue;
            draw(bCurr);
            if (PrintRun().CloseRequested)
                return false;
        }
        return true;
    }

    // Step 11.
    void End()
    {
        // This is reached only when Reports returned true, which follows only a successful
        // OpenTarget, so PrintTarget is set.
        PrintSurface &surface = *PrintRun().PrintTarget;
        // In preview, the open preview is closed and the screen brought forward before the
        // document is ended, and no message follows.
        if (PrintRun().PreviewMode) {
            Preview::CloseOpen();
            if (hooks.bringToFront)
                hooks.bringToFront();
            PrinterEndDoc(surface);
            return;
        }
        // The message says what became of the job, once it has been ended.
        const bool sent = PrinterEndDoc(surface);
        // For a job that was not sent, a recorded PDF failure is reported with its reason;
        // otherwise the general printer message is shown. A sent job's message names the PDF file
        // when one was written.
        if (!sent && !printer.surface->pdfFailure().isEmpty())
            MsgBox(PdfNotSavedMessage(printer.pdfPath, printer.surface->pdfFailure()), MsgButtons::OK,
                   MsgIcon::Exclamation);
        else if (!sent)
            MsgBox(QCoreApplication::translate("ReportRun",
                                               "Nothing was printed: the printer did not accept the report(s)."),
                   MsgButtons::OK, MsgIcon::Exclamation);
        else if (!printer.pdfPath.isEmpty())
            MsgBox(QCoreApplication::translate("ReportRun", "Report(s) saved in %1.").arg(printer.pdfPath));
        else
            MsgBox(QCoreApplication::translate("ReportRun", "Report(s) sent to printer."));
    }

    const ReportChoices &choices;
    const ReportCompany &company;
    const ReportRunHooks &hooks;
    std::unique_ptr<Recordset> rows;
    PreviewSurface preview;
    PrinterTarget printer;
};

} // namespace

void RunReports(const ReportChoices &choices, const ReportCompany &company, const ReportRunHooks &hooks)
{
    // The pages are drawn in the report's language, whatever the interface's.
    const ReportLanguageScope language(choices.language);
    Run run(choices, company, hooks);
    try {
        // Finish runs after success and after both kinds of caught failure, so the buttons,
        // PrintTarget and PreviewMode come back in each of these cases.
        run.Go();
        run.Finish();
    } catch (const Failure &) {
        // The failure is taken before Abandon and Finish run, and reported only after them, once
        // the screen is usable again.
        const Failure failure = CurrentFailure();
        run.Abandon();
        run.Finish();
        ErrorMsg(failure, QStringLiteral("PrintReports.cmdPrint_Click"));
    } catch (const std::exception &) {
        const Failure failure = CurrentFailure();
        run.Abandon();
        run.Finish();
        ErrorMsg(failure, QStringLiteral("PrintReports.cmdPrint_Click"));
    }
}

bool ConfirmEmployeeRun(const Recordset &rows, const ReportChoices &choices, bool previewMode)
{
    // A single blank form is one page however many vehicles match: nothing to ask.
    if (previewMode || choices.SingleBlankForm())
        return true;
    const qsizetype count = rows.RecordCount();
    // With one vehicle nothing is asked. With 3, the question reads " 3 vehicles match…"; with 12
    // it is asked and the progress window is also shown.
    if (count >= 2 &&
        !Confirm(QCoreApplication::translate("ReportRun", "%1 vehicles match the criteria you have selected. Continue?")
                     .arg(SignedNumber(count))))
        return false;
    if (count >= 11)
        StatusBox(true, QCoreApplication::translate("ReportRun", "Printing "), true);
    return true;
}
