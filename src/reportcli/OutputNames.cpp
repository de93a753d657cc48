#include "OutputNames.h"

namespace {

// Long names are cut, so that the whole file name stays well inside the system's limit.
constexpr int NameLength = 80;

QString SafeName(const QString &name)
{
    static const QString kept = QStringLiteral(" .,-_&()+");
    QString safe;
    for (const QChar c : name)
        safe += c.isLetterOrNumber() || kept.contains(c) ? c : QLatin1Char('_');
    safe = safe.simplified().left(NameLength).trimmed();
    // A leading dot would hide the file.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe.isEmpty() ? QStringLiteral("Unnamed") : safe;
}

} // namespace

QString ReportFileName(int companyNumber, const QString &companyName, const QString &report, int year,
                       OutputFormat format)
{
    // One substitution for all five, so that nothing in the name is taken for a place.
    return QStringLiteral("%1 %2 %3 %4.%5")
        .arg(QString::number(companyNumber), SafeName(companyName), report, QString::number(year),
             format == OutputFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
}
