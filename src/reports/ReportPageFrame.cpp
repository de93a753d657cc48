#include "ReportPageFrame.h"

#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "NumberFunctions.h"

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
