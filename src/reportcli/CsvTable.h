#pragma once

#include "Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A report's figures as a table for other programs: a header row and one row per
// printed line. Written as CSV (RFC 4180): UTF-8, fields separated by commas, lines
// ended by CR LF, a field quoted when it holds a comma, a quote or a line break, with
// its quotes doubled.
class WholeFileWriter;

struct CsvTable {
    // A table kept in memory for text(), or written to `file` as it is filled (with
    // the UTF-8 byte-order mark first when `bom`, by which a spreadsheet knows the file
    // is UTF-8), so that a table of many rows is never held whole.
    explicit CsvTable(WholeFileWriter *file = nullptr, bool bom = false) : m_file(file), m_bom(bom) {}

    // Set before the first row.
    QStringList header;
    QList<QStringList> rows;

    // Adds a row after those added so far, written out at once. A table is filled
    // either this way or through `rows`.
    void append(const QStringList &row);
    // Writes what is not written yet (the header of a table without rows); call once
    // the table is filled.
    void finish();
    // The table in memory; with bom, the byte-order mark first.
    QByteArray text(bool bom = false) const;

  private:
    void put(const QByteArray &bytes);
    void startOnce();

    WholeFileWriter *m_file = nullptr;
    bool m_bom = false;
    bool m_started = false;
    QByteArray m_written;
};

// A field of CSV text, quoted when it needs to be.
QString CsvField(const QString &text);

// An amount as a plain decimal: a minus sign for a negative, no separators, a point
// and at least the cents, with the further decimals the amount has (137.5 gives
// "137.50", 0.1234 gives "0.1234"): never rounded.
QString CsvAmount(Currency amount);

// Money as every CSV writes it: rounded to the cent as the program rounds money
// (RoundCur), with exactly two decimals: 137.5 gives "137.50", 38.125 gives "38.13".
QString CsvMoney(Currency amount);

// A factor or a rate with a fixed number of decimals: CsvFixed(12, 2) gives "12.00",
// CsvFixed(0.6667, 4) "0.6667"; never an exponent, never a separator.
QString CsvFixed(double value, int decimals);
