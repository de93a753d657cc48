#include "PrinterSurface.h"

#include "FileSave.h"
#include "PagePainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// The dots per inch of a PDF page, as of a printer at high resolution.
constexpr int PdfResolution = 1200;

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
        // One writer serves every document: the next one starts on an empty buffer.
        m_pdfBuffer->close();
        m_pdfBuffer->setData(QByteArray());
        m_pdfBuffer->open(QIODevice::WriteOnly);
    } else {
        m_pdfBuffer = std::make_unique<QBuffer>();
        m_pdfBuffer->open(QIODevice::WriteOnly);
        m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfBuffer.get());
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
    m_pdfData = m_pdfBuffer->data();
    // The next document starts afresh.
    startPdf();
    if (m_pdfPath.isEmpty())
        return true;
    m_pdfFailure = SaveWholeFile(m_pdfPath, m_pdfData);
    m_pdfData.clear();
    return m_pdfFailure.isEmpty();
}

bool PrinterSurface::endDoc()
{
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    bool sent = m_drawn && !m_failed;
    m_pdfFailure.clear();
    if (m_pdf && sent)
        sent = savePdf();
    else if (m_pdf)
        startPdf();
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
    PagePainter(m_painter, m_printer ? m_printer->logicalDpiX() : PdfResolution).paint(text);
}

void PrinterSurface::drawLine(const PrintedLine &line)
{
    if (!ready())
        return;
    PagePainter(m_painter, m_printer ? m_printer->logicalDpiX() : PdfResolution).paint(line);
}
