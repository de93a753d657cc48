#pragma once

#include "PrintSurface.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

// The printer as a surface: the printer chosen in Printer Setup, or a PDF file. The job
// starts with the first drawing, a page end opens the next sheet only when something is
// drawn on it (so a page end before the document's end adds no blank sheet), and the
// paper and orientation may change between the reports of one job.
class PrinterSurface : public PrintSurface {
  public:
    // The named printer (empty: the system's default).
    static std::unique_ptr<PrinterSurface> ForPrinter(const QString &printerName);
    // A PDF file written at `path`.
    static std::unique_ptr<PrinterSurface> ForPdf(const QString &path);
    ~PrinterSurface() override;

    void setPaper(const PaperSetup &paper) override;
    void newPage() override;
    bool endDoc() override;

    QPrinter &printer() { return *m_printer; }

  protected:
    void drawText(const PrintedText &text) override;
    void drawLine(const PrintedLine &line) override;

  private:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    // Starts the job or the pending sheet before something is drawn; false when the
    // printer refused the job.
    bool ready();
    void applyPaper();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    PaperSetup m_paper;
    bool m_started = false;
    bool m_failed = false;
    bool m_pageEnded = false;
    bool m_drawn = false;
};
