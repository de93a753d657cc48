#include "PrinterSurface.h"

#include "PagePainter.h"

#include <QPageLayout>
#include <QPageSize>

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

PrinterSurface::~PrinterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

std::unique_ptr<PrinterSurface> PrinterSurface::ForPrinter(const QString &printerName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName.isEmpty())
        printer->setPrinterName(printerName);
    return std::unique_ptr<PrinterSurface>(new PrinterSurface(std::move(printer)));
}

std::unique_ptr<PrinterSurface> PrinterSurface::ForPdf(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // The page's corner is the origin, as on the preview.
    printer->setFullPage(true);
    return std::unique_ptr<PrinterSurface>(new PrinterSurface(std::move(printer)));
}

void PrinterSurface::applyPaper()
{
    const QPageSize size(m_paper.paperSize == 1 ? QPageSize::Letter : QPageSize::Legal);
    const auto orientation = m_paper.orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    // While a job runs, the new layout takes effect with the next sheet.
    m_printer->setPageSize(size);
    m_printer->setPageOrientation(orientation);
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
        if (!m_painter.begin(m_printer.get())) {
            m_failed = true;
            return false;
        }
    } else if (m_pageEnded) {
        applyPaper();
        if (!m_printer->newPage()) {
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

bool PrinterSurface::endDoc()
{
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    const bool sent = m_drawn && !m_failed;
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
    PagePainter(m_painter, m_printer->resolution()).paint(text);
}

void PrinterSurface::drawLine(const PrintedLine &line)
{
    if (!ready())
        return;
    PagePainter(m_painter, m_printer->resolution()).paint(line);
}
