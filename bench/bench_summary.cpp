// Times the taxable benefits summary of a company of 10,000 employees with 20,000
// vehicles drawn into a PDF file through the print surface, beside a baseline in the
// same run that draws the same texts and rules straight through QPainter into a
// QPdfWriter.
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

namespace {

// The baseline: the same texts and rules painted directly.
double Baseline(const QList<PrintedPage> &pages, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const double ppi = 1200;
    bool first = true;
    for (const PrintedPage &page : pages) {
        if (!first)
            writer.newPage();
        first = false;
        for (const PrintedLine &line : page.lines) {
            QPen pen(Qt::black);
            pen.setWidthF(line.width / 300.0 * ppi);
            painter.setPen(pen);
            painter.drawLine(QPointF(line.x1 * ppi, line.y1 * ppi), QPointF(line.x2 * ppi, line.y2 * ppi));
        }
        for (const PrintedText &text : page.texts) {
            QFont font(text.font.name);
            font.setPointSizeF(text.font.size);
            font.setBold(text.font.bold);
            font.setUnderline(text.font.underline);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(text.x * ppi, (text.y + 0.15) * ppi), text.text);
        }
    }
    painter.end();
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

    double surface = 1e300, baseline = 1e300;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto printer = PrinterSurface::ForPdf(dir.filePath(QStringLiteral("summary.pdf")));
        PrintTBSummaryReport(*printer, *rows, true, CurrentReportCompany());
        PrinterEndDoc(*printer);
        surface = std::min(surface, timer.nsecsElapsed() / 1e6);
        baseline = std::min(baseline, Baseline(recorded.pages(), dir.filePath(QStringLiteral("baseline.pdf"))));
    }
    std::printf("Summary of 10,000 employees, 20,000 vehicles, %lld pages, best of 3\n",
                static_cast<long long>(recorded.pages().size()));
    std::printf("  through the print surface %8.1f ms   straight QPainter %8.1f ms   ratio %.2f\n", surface, baseline,
                surface / baseline);
    CloseAppDatabase();
    return prompts.shown.isEmpty() ? 0 : 1;
}
