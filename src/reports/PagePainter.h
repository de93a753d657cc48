#pragma once

#include "PrintItems.h"

class QPainter;

// Paints texts and rules given in inches on a painter whose device has `pixelsPerInch`
// pixels to the inch, the origin at the page's top-left corner. The printer and the
// preview both paint through it, so they place everything alike.
class PagePainter {
  public:
    PagePainter(QPainter &painter, double pixelsPerInch);

    void paint(const PrintedText &text);
    void paint(const PrintedLine &line);
    void paint(const PrintedPage &page);

    // A rule's width in inches: the standard rule (3) is a hundredth of an inch.
    static double LineWidthInches(int width);

  private:
    QPainter &m_painter;
    double m_ppi;
};
