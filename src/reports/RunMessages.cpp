#include "RunMessages.h"

namespace {

QString SignedNumber(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

QString PdfNotSavedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The report(s) could not be saved in ") + path + QStringLiteral(": ") + reason +
           QStringLiteral(". No file was written there; print again once the cause is put right, or choose another "
                          "folder.");
}

QString NotCombinedMessage(qsizetype rowCount, int notCombined)
{
    if (rowCount < 2)
        return QStringLiteral("This employee does not qualify for a combined vehicle report because there are both "
                              "purchased and leased vehicles.");
    return QStringLiteral("Not all employees with multiple vehicles qualify for combined vehicle reporting. ") +
           (notCombined > 1 ? SignedNumber(notCombined) + QStringLiteral(" employees have")
                            : QStringLiteral(" One employee has")) +
           QStringLiteral(" both purchased and leased vehicles which cannot be combined.");
}

QString SortedByCostMessage()
{
    return QStringLiteral("The report will be sorted by vehicle cost. Employees with multiple vehicles during the "
                          "period may appear more than once.");
}
