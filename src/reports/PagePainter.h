#pragma once

#include "PrintItems.h"

#include <optional>

class QPainter;

// Paints texts and rules given in inches on a painter whose device has `pixelsPerInch`
// pixels to the inch, the origin at the page's top-left corner. The printer and the
// preview both paint through it, so they place everything alike. Kept for a page, it
// sets the painter's font and pen only when they change: setting a font makes Qt look
// up its face again, which costs more than drawing a short text.
class PagePainter {
  public:
    PagePainter(QPainter &painter, double pixelsPerInch);

    void paint(const PrintedText &text);
    void paint(const PrintedLine &line);
    void paint(const PrintedPage &page);

    // A rule's width in inches: the standard rule (3) is a hundredth of an inch.
    static double LineWidthInches(int width);

  private:
    struct SetFont {
        PrintFont font;
        double pointSize;
    };

    QPainter &m_painter;
    double m_ppi;
    std::optional<SetFont> m_font; // what this painter last set on the page
    bool m_blackPen = false;
};
