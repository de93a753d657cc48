#pragma once

#include "PrintSurface.h"

// The preview as a surface: drawing goes on the page shown in the preview window; a
// page end waits, processing window events, until "Next", "Close", Esc, the switch to
// the printer or the report screen releases it; the document's end only releases a
// waiting page. The preview window opens with the first page set-up.
class PreviewSurface : public PrintSurface {
  public:
    void setPaper(const PaperSetup &paper) override;
    void clear() override;
    void newPage() override;
    bool endDoc() override;
    bool isPreview() const override { return true; }

  protected:
    void drawText(const PrintedText &text) override;
    void drawLine(const PrintedLine &line) override;
};
