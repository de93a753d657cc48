/*
 * The preview's white page widget. It paints the preview's recorded page through PagePainter at a
 * scale taken from its own width, so 816 pixels across 8.5-inch paper paint at 96 pixels per inch.
 */
#include "PreviewPage.h"

#include "PagePainter.h"
#include "Preview.h"

#include <QPainter>

namespace {
constexpr double TwipsPerInch = 1440;
}

PreviewPage::PreviewPage(Preview *preview) : QWidget(preview), m_preview(preview)
{
    setObjectName(QStringLiteral("PreviewPage"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

double PreviewPage::pixelsPerInch() const
{
    const PaperSetup &paper = m_preview->page().paper;
    return width() / paper.widthInches();
}

void PreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter(painter, pixelsPerInch()).paint(m_preview->page());
}
