/*
 * Paints the preview's page on a white widget, mapping inches to pixels so that the paper's width
 * fills the widget's width.
 */
#include "PreviewPage.h"

#include "PagePainter.h"
#include "Preview.h"

#include <QPainter>

PreviewPage::PreviewPage(Preview *preview) : QWidget(preview), m_preview(preview)
{
    setObjectName(QStringLiteral("PreviewPage"));
}

double PreviewPage::pixelsPerInch() const
{
    const PaperSetup &paper = m_preview->page().paper;
    // For example, a widget 850 pixels wide showing paper 8.5 inches wide gives 100 pixels per
    // inch.
    return width() / paper.widthInches();
}

void PreviewPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter(painter, pixelsPerInch()).paint(m_preview->page());
}
