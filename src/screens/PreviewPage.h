#pragma once

#include <QWidget>

class Preview;

// The sheet inside the preview: white, the paper's size, painting the preview's page
// afresh whenever it is shown, so what is drawn stays until the page is cleared.
class PreviewPage : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewPage(Preview *preview);
    // Pixels per inch of the sheet.
    double pixelsPerInch() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Preview *m_preview;
};
