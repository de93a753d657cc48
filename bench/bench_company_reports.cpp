// Times a full run of the five company reports (summary, employee and vehicle list,
// benefits per pay period, remittable GST/HST and QST) for a company of 1,000
// employees with 2,000 vehicles into one PDF file, beside a run of the summary alone on
// the same data; then each report's drawing on its own from the same rows.
#include "BenchSupport.h"
#include "EmployeeListReport.h"
#include "LayoutPrimitives.h"
#include "PayPeriodReport.h"
#include "PerKmRates.h"
#include "PrinterChoice.h"
#include "PrinterSurface.h"
#include "PrinterTarget.h"
#include "Provinces.h"
#include "ReportBenchData.h"
#include "ReportRun.h"
#include "ReportValues.h"
#include "ScriptedPrompts.h"
#include "SelectRecords.h"
#include "Settings.h"
#include "TBSummaryReport.h"
#include "TaxReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>

namespace {

double Milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The median of five runs of the report screen's run with these reports.
double RunTime(const std::array<bool, CompanyReportCount> &reports, ScriptedPrompts &prompts)
{
    ReportChoices choices;
    choices.reports = reports;
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        prompts.answer(MsgAnswer::OK); // "Report(s) saved in ..."
        times.push_back(Milliseconds([&] { RunReports(choices, CurrentReportCompany(), {}); }));
    }
    return Median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFolder(dir.filePath(QStringLiteral("settings")));
    InitProgramState();
    ProvSetup();
    SetConstants();
    ScriptedPrompts prompts;
    OpenFreshReportDatabase(dir.filePath(QStringLiteral("program")), 1000);

    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    SetChosenPrinterName(PdfPrinterChoice());
    SetPdfPathAsker([&](const QString &) { return pdf; });

    const double summary = RunTime({true, false, false, false, false}, prompts);
    const double all = RunTime({true, true, true, true, true}, prompts);
    std::printf("Company reports, 1,000 employees with 2,000 vehicles, into a PDF, median of 5\n");
    std::printf("  run of the summary alone  %8.1f ms\n", summary);
    std::printf("  run of all five reports   %8.1f ms   (%.2f x the summary)\n", all, all / summary);

    // Each report's drawing alone, from the rows the run selects.
    std::int16_t notCombined = 0;
    auto rows = SelectRecords(AppDb(), ReportChoices(), CurrentReportCompany(), notCombined);
    auto quebec = SelectRecords(AppDb(), ReportChoices(), CurrentReportCompany(), notCombined, QStringLiteral("QC"));
    if (!rows || rows->RecordCount() != 2000 || !quebec || quebec->RecordCount() == 0) {
        std::fprintf(stderr, "unexpected selection\n");
        return 1;
    }
    const ReportCompany company = CurrentReportCompany();
    const std::pair<const char *, std::function<void(PrintSurface &)>> reports[] = {
        {"summary", [&](PrintSurface &s) { PrintTBSummaryReport(s, *rows, true, company); }},
        {"employee and vehicle list", [&](PrintSurface &s) { PrintEmployeeList(s, *rows, true, company); }},
        {"per pay period", [&](PrintSurface &s) { PrintPayPeriodReport(s, *rows, true, company); }},
        {"remittable GST/HST", [&](PrintSurface &s) { PrintTaxReport(s, *rows, true, true, company); }},
        {"remittable QST", [&](PrintSurface &s) { PrintTaxReport(s, *quebec, true, false, company); }},
    };
    for (const auto &[name, draw] : reports) {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            times.push_back(Milliseconds([&] {
                auto printer = PrinterSurface::ForPdf(pdf);
                draw(*printer);
                PrinterEndDoc(*printer);
            }));
        }
        std::printf("  %-26s %8.1f ms\n", name, Median(times));
    }
    CloseAppDatabase();
    return prompts.shown.size() == 10 ? 0 : 1;
}
