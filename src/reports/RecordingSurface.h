#pragma once

#include "PrintSurface.h"

#include <QList>

// A surface that keeps what is drawn, page by page, for tests: every text with its
// position and font, every rule with its ends and width. A page end that is followed
// by nothing adds no page, as on the printer.
class RecordingSurface : public PrintSurface {
  public:
    void setPaper(const PaperSetup &paper) override;
    void newPage() override;
    bool endDoc() override;

    // The pages drawn so far; the last may still be open.
    const QList<PrintedPage> &pages() const { return m_pages; }
    bool ended() const { return m_ended; }
    int pageBreaks() const { return m_breaks; }

  protected:
    void drawText(const PrintedText &text) override;
    void drawLine(const PrintedLine &line) override;

  private:
    PrintedPage &page();

    QList<PrintedPage> m_pages;
    PaperSetup m_paper;
    bool m_pageOpen = false;
    bool m_ended = false;
    int m_breaks = 0;
};
