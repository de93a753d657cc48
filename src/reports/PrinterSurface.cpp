#include "PrinterSurface.h"

#include "FileSave.h"
#include "PagePainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// The dots per inch of a PDF page, as of a printer at high resolution.
constexpr int PdfResolution = 1200;

// The PDF writer's device: one for the writer's life, sending each document's bytes to
// its file as they come, or into memory when it has none.
class PdfSink : public QIODevice {
  public:
    PdfSink() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

    WholeFileWriter *file = nullptr;
    QByteArray memory;

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (file)
            return file->write(data, size) ? size : -1;
        memory.append(data, size);
        return size;
    }
};

} // namespace

PrinterSurface::~PrinterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

std::unique_ptr<PrinterSurface> PrinterSurface::ForDevice(std::unique_ptr<QPagedPaintDevice> printer)
{
    std::unique_ptr<PrinterSurface> surface(new PrinterSurface);
    surface->m_printer = std::move(printer);
    surface->m_device = surface->m_printer.get();
    return surface;
}

std::unique_ptr<PrinterSurface> PrinterSurface::ForPdf(const QString &path)
{
    std::unique_ptr<PrinterSurface> surface(new PrinterSurface);
    surface->m_pdf = true;
    surface->m_pdfPath = path;
    surface->startPdf();
    return surface;
}

void PrinterSurface::startPdf()
{
    if (m_pdfWriter) {
        // One writer serves every document: the next one starts afresh.
        auto &sink = static_cast<PdfSink &>(*m_pdfSink);
        sink.memory.clear();
        sink.file = nullptr;
    } else {
        m_pdfSink = std::make_unique<PdfSink>();
        m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfSink.get());
        m_pdfWriter->setResolution(PdfResolution);
        // The page's corner is the origin, as on the preview.
        m_pdfWriter->setPageMargins(QMarginsF(0, 0, 0, 0));
        m_device = m_pdfWriter.get();
    }
    applyPaper();
}

void PrinterSurface::applyPaper()
{
    const QPageSize size(m_paper.paperSize == 1 ? QPageSize::Letter : QPageSize::Legal);
    const auto orientation = m_paper.orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    // While a job runs, the new layout takes effect with the next sheet.
    m_device->setPageSize(size);
    m_device->setPageOrientation(orientation);
}

void PrinterSurface::setPaper(const PaperSetup &paper)
{
    m_paper = paper;
    applyPaper();
}

bool PrinterSurface::ready()
{
    if (m_failed)
        return false;
    if (!m_started) {
        m_started = true;
        m_sheet.reset();
        if (m_pdf && !m_pdfFile && !m_pdfPath.isEmpty())
            m_pdfFile = std::make_unique<WholeFileWriter>(m_pdfPath);
        if (m_pdf)
            static_cast<PdfSink &>(*m_pdfSink).file = m_pdfFile.get();
        if (!m_painter.begin(m_device)) {
            m_failed = true;
            return false;
        }
    } else if (m_pageEnded) {
        applyPaper();
        if (!m_device->newPage()) {
            m_failed = true;
            return false;
        }
    }
    if (m_pageEnded || !m_sheet)
        m_sheet.emplace(m_painter, m_printer ? m_printer->logicalDpiX() : PdfResolution);
    m_pageEnded = false;
    m_drawn = true;
    return true;
}

void PrinterSurface::newPage()
{
    if (m_started)
        m_pageEnded = true;
}

bool PrinterSurface::savePdf()
{
    m_pdfData = std::move(static_cast<PdfSink &>(*m_pdfSink).memory);
    // The next document starts afresh.
    startPdf();
    if (!m_pdfFile || m_pdfHeld)
        return true;
    m_pdfFailure = m_pdfFile->commit();
    m_pdfFile.reset();
    return m_pdfFailure.isEmpty();
}

void PrinterSurface::holdPdfFor(std::unique_ptr<WholeFileWriter> file)
{
    m_pdfFile = std::move(file);
    m_pdfHeld = true;
}

QString PrinterSurface::commitPdf()
{
    const QString reason = m_pdfFile ? m_pdfFile->commit() : QString();
    m_pdfFile.reset();
    m_pdfHeld = false;
    return reason;
}

void PrinterSurface::abandonPdf()
{
    m_pdfFile.reset();
    m_pdfHeld = false;
}

bool PrinterSurface::endDoc()
{
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    bool sent = m_drawn && !m_failed;
    m_pdfFailure.clear();
    if (m_pdf && sent) {
        sent = savePdf();
    } else if (m_pdf) {
        startPdf();
        // Nothing, or a failed document, was drawn: no file is left of it.
        if (!m_pdfHeld)
            m_pdfFile.reset();
    }
    m_started = false;
    m_failed = false;
    m_pageEnded = false;
    m_drawn = false;
    return sent;
}

void PrinterSurface::drawText(const PrintedText &text)
{
    if (!ready())
        return;
    m_sheet->paint(text);
}

void PrinterSurface::drawLine(const PrintedLine &line)
{
    if (!ready())
        return;
    m_sheet->paint(line);
}
