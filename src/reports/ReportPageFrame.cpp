#include "ReportPageFrame.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"
#include "PrintSurface.h"

bool ReportPageFrame::MakeRoom()
{
    if (y <= g.lastLineY)
        return true;
    if (!EndPage())
        return false;
    PageStart();
    return true;
}

bool ReportPageFrame::EndPage()
{
    return EndReportPage(s, g.left, g.right, g.footerY, page);
}

void ReportPageFrame::Total(double x, Currency amount, const QString &sample)
{
    UnderLine(s, x, y - LineHt(s, 1.5), sample);
    PrintTextR(s, x, y, Value(FormatDollars(Value(amount))));
    UnderLineDbl(s, x, y, sample);
}

void ReportPageFrame::TitleBetweenRules(const QString &title, bool bCurr)
{
    PrintStandardLine(s, g.left, y, g.right, y);
    y += LineHt(s, 0.5);
    s.setFontSize(12);
    s.setFontBold(true);
    PrintText(s, g.left, y, Value(title));
    PrintTextR(s, g.right, y, Value(TaxationYearText(bCurr)));
    y += LineHt(s, 1.5);
    PrintStandardLine(s, g.left, y, g.right, y);
}
