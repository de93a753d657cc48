/*
 * Holds the state and measurement every surface shares: measurement goes to TextMeasure with the
 * current font, and print and line hand finished items to the subclass's drawText and drawLine.
 * After print, x moves past the text only when currentX is next read.
 */
#include "PrintSurface.h"

#include "TextMeasure.h"

double PrintSurface::textWidth(const QString &text) const
{
    return TextMeasure::Width(m_font, text);
}

bool PrintSurface::textSurelyFits(const QString &text, double width) const
{
    return TextMeasure::SurelyFits(m_font, text, width);
}

double PrintSurface::textHeight(const QString &text) const
{
    // Every text of a line is one line of the font high, whatever its letters.
    Q_UNUSED(text);
    return TextMeasure::Height(m_font);
}

double PrintSurface::currentX() const
{
    if (!m_advance.isEmpty()) {
        // Measures with the font the text was printed in, saved by print, because the current font
        // may change before x is read.
        m_x += TextMeasure::Width(m_advanceFont, m_advance);
        m_advance.clear();
    }
    return m_x;
}

void PrintSurface::print(const QString &text)
{
    drawText(PrintedText{currentX(), m_y, text, m_font});
    m_advance = text;
    m_advanceFont = m_font;
}

void PrintSurface::line(double x1, double y1, double x2, double y2)
{
    drawLine(PrintedLine{x1, y1, x2, y2, m_lineWidth});
    setCurrentX(x2);
    m_y = y2;
}

void PrintSurface::drawPage(const PrintedPage &page)
{
    setPaper(page.paper);
    for (const PrintedLine &rule : page.lines)
        drawLine(rule);
    for (const PrintedText &text : page.texts)
        drawText(text);
}
