#pragma once

#include "Currency.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>

// A number picture in the spreadsheet style: up to four sections separated by ";",
// for positive values, negative values, zero and null ("#,##0;(#,##0);0;0").
// In a section "0" is a digit always shown, "#" a digit shown when significant, ","
// among the whole digits asks for thousands separators, "." starts the decimals; any
// other character is literal text before or after the digits. The output carries the
// locale's decimal and thousands separators.
// A negative value without a negative section is the first section after the locale's
// minus sign; zero without a zero section uses the first section.
// Where the locale separates thousands with a space of any kind, the output has a
// no-break space (U+00A0), as Quebec writes "1 234,56".
class NumberPicture {
public:
    explicit NumberPicture(QStringView picture);

    // Decimals beyond the picture's round half away from zero.
    QString format(Currency value, const QLocale &locale = QLocale()) const;
    QString format(std::int64_t value, const QLocale &locale = QLocale()) const;
    // The null section, or the empty text when the picture has none.
    QString formatNull(const QLocale &locale = QLocale()) const;

private:
    struct Section {
        QString prefix;
        QString suffix;
        int minWholeDigits = 0;
        bool grouping = false;
        int minDecimals = 0;
        int maxDecimals = 0;
    };

    static Section parseSection(QStringView text);
    // Formats a magnitude given as `units` with `scale` implied decimals (0 to 4).
    QString format(bool negative, std::uint64_t units, int scale, const QLocale &locale) const;
    static QString formatSection(const Section &section, std::uint64_t units, int scale, const QLocale &locale);

    QList<Section> m_sections;
};

// The locale's thousands separator as the program writes it: a no-break space where the
// locale writes any kind of space (French Canada gives a narrow one in some versions).
QString ThousandsSeparator(const QLocale &locale = QLocale());
