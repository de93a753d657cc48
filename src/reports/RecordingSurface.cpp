/*
 * Records drawing into PrintedPage entries: page() appends a page with the current paper only on
 * the first item after a page end, so trailing breaks add none.
 */
#include "RecordingSurface.h"

void RecordingSurface::setPaper(const PaperSetup &paper)
{
    m_paper = paper;
}

void RecordingSurface::newPage()
{
    m_pageOpen = false;
    ++m_breaks;
}

bool RecordingSurface::endDoc()
{
    m_pageOpen = false;
    m_ended = true;
    return !m_pages.isEmpty();
}

PrintedPage &RecordingSurface::page()
{
    if (!m_pageOpen) {
        m_pages.append(PrintedPage{m_paper, {}, {}});
        m_pageOpen = true;
    }
    return m_pages.last();
}

void RecordingSurface::drawText(const PrintedText &text)
{
    page().texts.append(text);
}

void RecordingSurface::drawLine(const PrintedLine &line)
{
    page().lines.append(line);
}
