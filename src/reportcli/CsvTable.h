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

    QByteArray text() const;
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

// A factor of single precision (months, a reduction factor) as a plain decimal with the
// digits its value holds: 12 gives "12", two thirds "0.6666667"; never an exponent.
QString CsvNumber(float value);
