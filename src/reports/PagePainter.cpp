#include "PagePainter.h"

#include "TextMeasure.h"

#include <QPainter>
#include <QPen>

namespace {
// Rule widths are counted in the dots of a 300-dot printer.
constexpr double RuleDotsPerInch = 300;

// The texts of a line share their font: the last one made is kept.
const QFont &DeviceFont(const PrintFont &font, double pointSize)
{
    static PrintFont lastFont;
    static double lastSize = -1;
    static QFont last;
    if (!(lastFont == font) || lastSize != pointSize) {
        last = TextMeasure::QtFont(font, pointSize);
        lastFont = font;
        lastSize = pointSize;
    }
    return last;
}
} // namespace

PagePainter::PagePainter(QPainter &painter, double pixelsPerInch) : m_painter(painter), m_ppi(pixelsPerInch) {}

double PagePainter::LineWidthInches(int width)
{
    return width / RuleDotsPerInch;
}

void PagePainter::paint(const PrintedText &text)
{
    // The font is sized for this device's own points-to-pixels rule, so that its pixel
    // size is the text's size at this page's scale.
    const int deviceDpi = m_painter.device()->logicalDpiY();
    const double pointSize = text.font.size * m_ppi / (deviceDpi > 0 ? deviceDpi : 72);
    if (!m_font || !(m_font->font == text.font) || m_font->pointSize != pointSize) {
        m_painter.setFont(DeviceFont(text.font, pointSize));
        m_font = SetFont{text.font, pointSize};
    }
    if (!m_blackPen) {
        m_painter.setPen(Qt::black);
        m_blackPen = true;
    }
    const double baseline = text.y + TextMeasure::Ascent(text.font);
    m_painter.drawText(QPointF(text.x * m_ppi, baseline * m_ppi), text.text);
}

void PagePainter::paint(const PrintedLine &line)
{
    QPen pen(Qt::black);
    pen.setWidthF(LineWidthInches(line.width) * m_ppi);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_blackPen = false;
    m_painter.drawLine(QPointF(line.x1 * m_ppi, line.y1 * m_ppi), QPointF(line.x2 * m_ppi, line.y2 * m_ppi));
}

void PagePainter::paint(const PrintedPage &page)
{
    for (const PrintedLine &line : page.lines)
        paint(line);
    for (const PrintedText &text : page.texts)
        paint(text);
}
