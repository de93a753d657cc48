// Times the taxable benefits summary of a company of 10,000 employees with 20,000
// vehicles drawn into a PDF file through the print surface, from the selected rows to
// the saved file, beside a baseline in the same run that measures and draws the same
// texts and rules straight through QPainter into a QPdfWriter (BarePdf.h). Prints the
// medians of five runs of each and their ratio.
#include "BarePdf.h"
#include "BenchSupport.h"
#include "DbState.h"
#include "LayoutPrimitives.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "PrinterSurface.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "RecordingSurface.h"
#include "ReportBenchData.h"
#include "ReportValues.h"
#include "ScriptedPrompts.h"
#include "SelectRecords.h"
#include "Settings.h"
#include "TBSummaryReport.h"
#include "TextMeasure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 5;

double Milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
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

    OpenFreshReportDatabase(dir.filePath(QStringLiteral("program")), 10000);

    std::int16_t notCombined = 0;
    auto rows = SelectRecords(AppDb(), ReportChoices(), CurrentReportCompany(), notCombined);
    if (!rows || rows->RecordCount() != 20000) {
        std::fprintf(stderr, "unexpected selection\n");
        return 1;
    }
    RecordingSurface recorded;
    PrintTBSummaryReport(recorded, *rows, true, CurrentReportCompany());

    std::vector<double> surface, baseline;
    for (int run = 0; run < Runs; ++run) {
        surface.push_back(Milliseconds([&] {
            auto printer = PrinterSurface::ForPdf(dir.filePath(QStringLiteral("summary.pdf")));
            PrintTBSummaryReport(*printer, *rows, true, CurrentReportCompany());
            PrinterEndDoc(*printer);
        }));
        baseline.push_back(Milliseconds(
            [&] { bare::DrawPdf(recorded.pages(), dir.filePath(QStringLiteral("baseline.pdf"))); }));
    }
    std::printf("Summary of 10,000 employees, 20,000 vehicles, %lld pages, median of %d\n",
                static_cast<long long>(recorded.pages().size()), Runs);
    std::printf("  through the print surface %8.1f ms   bare QPainter %8.1f ms   ratio %.2f\n", Median(surface),
                Median(baseline), Median(surface) / Median(baseline));
    CloseAppDatabase();
    return prompts.shown.isEmpty() ? 0 : 1;
}
