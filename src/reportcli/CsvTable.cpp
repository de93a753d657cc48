/*
 * Builds CSV text from rows of strings. CsvField quotes a field, CsvLine joins a row and ends it
 * with CR LF, and CsvTable either streams its rows to a file or keeps them in memory. With a file,
 * the header goes out on the first append or finish, so it must be set before either. Without a
 * file, appended rows collect in m_written, and text() places them after the header and after any
 * rows kept in `rows`.
 */
#include "CsvTable.h"

#include "FileSave.h"
#include "NumberFunctions.h"

namespace {

QString CsvLine(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted.append(CsvField(field));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString CsvField(const QString &text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString doubled = text;
    // Quotes inside a field are doubled: say "x" becomes "say ""x""" once wrapped.
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString CsvAmount(Currency amount)
{
    // Ten-thousandths: the whole part and four decimals, of which the last two only
    // when they are not zero.
    const std::int64_t units = amount.raw();
    // The negation is done in unsigned arithmetic, so the most negative raw value does not
    // overflow.
    const std::uint64_t magnitude = units < 0 ? std::uint64_t(0) - std::uint64_t(units) : std::uint64_t(units);
    QString decimals = QString::number(magnitude % 10000).rightJustified(4, QLatin1Char('0'));
    // Worked: raw 1375000 gives "5000", chopped to "50", printing "137.50"; raw 381250 gives
    // "1250", chopped once to "125", printing "38.125"; raw 1234 gives "0.1234".
    if (decimals.endsWith(QLatin1String("00")))
        decimals.chop(2);
    else if (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return (units < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) + QLatin1Char('.') +
           decimals;
}

QString CsvMoney(Currency amount)
{
    return CsvAmount(RoundCur(Value(amount)));
}

QString CsvFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void CsvTable::put(const QByteArray &bytes)
{
    if (m_file)
        m_file->write(bytes);
    else
        m_written += bytes;
}

void CsvTable::startOnce()
{
    // Without a file nothing is started, because text() writes the header itself.
    if (m_started || !m_file)
        return;
    m_started = true;
    // The byte-order mark, when asked for, goes out once, ahead of the header.
    put((m_bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + CsvLine(header).toUtf8());
}

void CsvTable::append(const QStringList &row)
{
    startOnce();
    put(CsvLine(row).toUtf8());
}

void CsvTable::finish()
{
    startOnce();
    // Writes the rows filled through `rows` and then clears them, so a second finish adds nothing.
    for (const QStringList &row : std::as_const(rows))
        put(CsvLine(row).toUtf8());
    rows.clear();
}

QByteArray CsvTable::text(bool bom) const
{
    QString all = CsvLine(header);
    for (const QStringList &row : rows)
        all += CsvLine(row);
    return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + all.toUtf8() + m_written;
}
