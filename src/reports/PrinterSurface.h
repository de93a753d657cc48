#pragma once

#include "PagePainter.h"
#include "PrintSurface.h"

#include <QIODevice>
#include <QPainter>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPdfWriter;
class WholeFileWriter;

// The printer as a surface: the printer chosen in Printer Setup, or a PDF file. The job
// starts with the first drawing, a page end opens the next sheet only when something is
// drawn on it (so a page end before the document's end adds no blank sheet), and the
// paper and orientation may change between the reports of one job.
//
// A PDF document goes to its file as it is drawn and is put in place only at the
// document's end, whole or not at all (WholeFileWriter): a file that cannot be written
// (a full disk, a folder that is not writable) makes endDoc false, pdfFailure() says
// why, and nothing is left at the path.
class PrinterSurface : public PrintSurface {
  public:
    // A printer's paged device (the report screen makes it, with the printer chosen in
    // Printer Setup); drawn at the device's own resolution.
    static std::unique_ptr<PrinterSurface> ForDevice(std::unique_ptr<QPagedPaintDevice> printer);
    // A PDF file written at `path`; with an empty path each document goes where
    // holdPdfFor() says before it is drawn, else it stays in memory for pdfData().
    static std::unique_ptr<PrinterSurface> ForPdf(const QString &path);
    ~PrinterSurface() override;

    void setPaper(const PaperSetup &paper) override;
    void newPage() override;
    bool endDoc() override;

    // After endDoc of a PDF: the system's reason why its file could not be written
    // ("No space left on device"); empty when it was written or nothing was drawn.
    const QString &pdfFailure() const { return m_pdfFailure; }
    // The last PDF document ended, for a surface without a path or a held file.
    const QByteArray &pdfData() const { return m_pdfData; }

    // The next PDF document goes to `file` as it is drawn, and stays there uncommitted
    // after endDoc until commitPdf() puts it in place or abandonPdf() removes it.
    void holdPdfFor(std::unique_ptr<WholeFileWriter> file);
    // Empty when the held document is in place, else the system's reason.
    QString commitPdf();
    void abandonPdf();

  protected:
    void drawText(const PrintedText &text) override;
    void drawLine(const PrintedLine &line) override;

  private:
    PrinterSurface() = default;
    // Starts the job or the pending sheet before something is drawn; false when the
    // printer refused the job.
    bool ready();
    // Readies the PDF writer for a new document drawn into memory: the surface's one
    // writer, made with the first document.
    void startPdf();
    void applyPaper();
    // Hands the ended PDF document to its file; false when it could not be written.
    bool savePdf();

    std::unique_ptr<QPagedPaintDevice> m_printer;
    // Where the PDF writer's bytes go: the document's file, else memory.
    std::unique_ptr<QIODevice> m_pdfSink;
    std::unique_ptr<WholeFileWriter> m_pdfFile;
    bool m_pdfHeld = false;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    // What is drawn on: the printer or the PDF writer.
    QPagedPaintDevice *m_device = nullptr;
    bool m_pdf = false;
    QString m_pdfPath;
    QString m_pdfFailure;
    QByteArray m_pdfData;
    QPainter m_painter;
    // Paints the sheet being drawn; made anew for each sheet.
    std::optional<PagePainter> m_sheet;
    PaperSetup m_paper;
    bool m_started = false;
    bool m_failed = false;
    bool m_pageEnded = false;
    bool m_drawn = false;
};
