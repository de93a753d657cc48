#pragma once

#include "PrintItems.h"

#include <QString>

// The surface every report draws on, in inches from the top-left corner of the page:
// the current position, the current font and line width, text measurement, text and
// rules, and the page and document ends. The printer, the preview and the recording
// surface differ only in what drawing, a page end and the document's end do; the
// state and the measurement are the same for all three, so they draw identically.
class PrintSurface {
  public:
    virtual ~PrintSurface() = default;

    // The font for the next text.
    void setFontName(const QString &name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    void setFontUnderline(bool underline) { m_font.underline = underline; }
    const PrintFont &font() const { return m_font; }

    // Where the next text is printed (its top-left corner).
    void setCurrentX(double x)
    {
        m_x = x;
        m_advance.clear();
    }
    void setCurrentY(double y) { m_y = y; }
    double currentX() const;
    double currentY() const { return m_y; }

    // Rule width: 1 thin, 3 standard.
    void setLineWidth(int width) { m_lineWidth = width; }
    int lineWidth() const { return m_lineWidth; }

    // In inches, for the current font.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    // True when the text is surely no wider than `width`, found without measuring it;
    // false when it may be wider (TextMeasure::SurelyFits).
    bool textSurelyFits(const QString &text, double width) const;

    // Draws the text at the current position; the position moves to the text's end.
    void print(const QString &text);
    // A rule in the current line width.
    void line(double x1, double y1, double x2, double y2);
    // Draws a page drawn before, as it was: its paper, its rules and its texts. The
    // current position, font and line width stay as they are.
    void drawPage(const PrintedPage &page);

    // Page set-up at the start of a report: the paper and orientation of its pages.
    virtual void setPaper(const PaperSetup &paper) = 0;
    // Preview: erases the page. Elsewhere nothing.
    virtual void clear() {}
    // Ends the page. The printer starts a new sheet only when something is drawn on it.
    virtual void newPage() = 0;
    // Ends the document. Gives false when nothing was sent (nothing drawn, or the job
    // failed).
    virtual bool endDoc() = 0;
    virtual bool isPreview() const { return false; }

  protected:
    virtual void drawText(const PrintedText &text) = 0;
    virtual void drawLine(const PrintedLine &line) = 0;

  private:
    PrintFont m_font;
    // The position moves past a printed text only when it is next asked for: a text
    // placed by its own x (as nearly every one is) is then never measured for it.
    mutable double m_x = 0;
    mutable QString m_advance;
    mutable PrintFont m_advanceFont;
    double m_y = 0;
    int m_lineWidth = 1;
};
