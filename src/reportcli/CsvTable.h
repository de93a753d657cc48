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
struct CsvTable {
    QStringList header;
    QList<QStringList> rows;

    // Adds a row after those added so far, written out at once, so that a table of many
    // rows keeps only its text. A table is filled either this way or through `rows`.
    void append(const QStringList &row);
    // With bom, the UTF-8 byte-order mark first, by which a spreadsheet knows the file
    // is UTF-8.
    QByteArray text(bool bom = false) const;

  private:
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
