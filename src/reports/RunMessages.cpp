/*
 * Builds the translated messages a report run shows: a PDF file that could not be written,
 * employees whose vehicles could not be combined, and the note given before a run in cost order.
 * Each text goes through QCoreApplication::translate in the "Reports" context.
 */
#include "RunMessages.h"

#include <QCoreApplication>

namespace {

// Gives a count a leading space unless it is negative: 5 gives " 5", -3 gives "-3".
QString SignedNumber(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

QString PdfNotSavedMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Reports", "The report(s) could not be saved in %1: %2. No file was written "
                                                  "there; print again once the cause is put right, or choose another "
                                                  "folder.")
        .arg(path, reason);
}

QString NotCombinedMessage(qsizetype rowCount, int notCombined)
{
    // With fewer than two selected rows the message speaks of the one employee; otherwise it
    // counts the employees.
    if (rowCount < 2)
        return QCoreApplication::translate("Reports", "This employee does not qualify for a combined vehicle report "
                                                      "because there are both purchased and leased vehicles.");
    // The leading space from SignedNumber keeps the double space of the one-employee text: 3 gives
    // "reporting.  3 employees".
    if (notCombined > 1)
        return QCoreApplication::translate("Reports", "Not all employees with multiple vehicles qualify for combined "
                                                      "vehicle reporting. %1 employees have both purchased and leased "
                                                      "vehicles which cannot be combined.")
            .arg(SignedNumber(notCombined));
    return QCoreApplication::translate("Reports",
                                       "Not all employees with multiple vehicles qualify for combined vehicle "
                                       "reporting.  One employee has both purchased and leased vehicles which "
                                       "cannot be combined.");
}

QString SortedByCostMessage()
{
    return QCoreApplication::translate("Reports", "The report will be sorted by vehicle cost. Employees with multiple "
                                                  "vehicles during the period may appear more than once.");
}
