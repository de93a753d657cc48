/*
 * Breaks pages and draws shared parts of the frame: MakeRoom ends the page and calls the report's
 * PageStart once y passes lastLineY, and TitleBetweenRules draws a title between rules while
 * moving y.
 */
#include "ReportPageFrame.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "PrintSurface.h"

bool ReportPageFrame::MakeRoom()
{
    if (y <= geometry.lastLineY)
        return true;
    if (!EndPage())
        return false;
    PageStart();
    return true;
}

bool ReportPageFrame::EndPage()
{
    return EndReportPage(surface, geometry.left, geometry.right, geometry.footerY, page);
}

void ReportPageFrame::Total(double x, const QString &total, const QString &sample)
{
    // The single rule sits one and a half lines above y, under the line above the total.
    UnderLine(surface, x, y - LineHt(surface, 1.5), sample);
    PrintTextR(surface, x, y, Value(total));
    UnderLineDbl(surface, x, y, sample);
}

void ReportPageFrame::TitleBetweenRules(const QString &title, bool bCurr)
{
    PrintStandardLine(surface, geometry.left, y, geometry.right, y);
    y += LineHt(surface, 0.5);
    surface.setFontSize(12);
    surface.setFontBold(true);
    PrintText(surface, geometry.left, y, Value(title));
    PrintTextR(surface, geometry.right, y, Value(TaxationYearText(bCurr)));
    y += LineHt(surface, 1.5);
    PrintStandardLine(surface, geometry.left, y, geometry.right, y);
}
