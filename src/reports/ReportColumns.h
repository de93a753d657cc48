#pragma once

#include "ColumnLayout.h"
#include "Currency.h"
#include "NumberFunctions.h"
#include "ReportLanguage.h"
#include "Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What a company report's table of columns is made of, as data: each column's
// headings, place, alignment, line, value and total, the headings over groups of
// columns, and the table's fonts and steps. ColumnReport draws it.

template <class Row, class Totals> struct ReportColumn {
    // One text a heading line, top first; "" prints nothing on that line.
    QStringList heading;
    // Its left edge (Left) or right edge (Right), inches, where its figures leave room.
    double x = 0;
    ColumnAlign align = ColumnAlign::Left;
    // The line of a row it prints on: 0 the first, 1 the one below.
    int line = 0;
    // What a row prints in it; a null value prints nothing.
    std::function<Value(const Row &)> value;
    // The company total printed under it, as printed; none when empty.
    std::function<QString(const Totals &)> total = {};
    // Its total rule is as long as this text, or its total when that is longer; the
    // table's totalSample when empty.
    QString totalSample = {};
};

// A heading over a group of columns, centred `offset` inches from the right edge of
// column `column`, on heading line `line`.
struct ColumnSpan {
    int line = 0;
    QString text;
    int column = 0;
    double offset = 0;
    bool underline = false;
};

template <class Row, class Totals> struct ColumnTable {
    QList<ReportColumn<Row, Totals>> columns;
    QList<ColumnSpan> spans;
    // How many heading lines. The last is underlined; on the others, the headings of
    // text columns are underlined and those of figures are not.
    int headingLines = 2;
    // Lines from the last heading line to the first row.
    double afterHeadings = 1.5;
    // The rows' font size, points (not bold).
    double rowSize = 10;
    // Blank lines before a row; none when empty.
    std::function<bool(const Row &)> blankLineBefore = {};
    // The steps, in lines, from a row's first line to the next row's.
    QList<double> rowSteps = {1.5};
    // A row's second line is the next row's first (see PlaceColumns).
    bool rowsMeet = false;
    // "COMPANY TOTALS:" at this x, bold or not, on the totals' line.
    double totalsLabelX = 0;
    bool totalsLabelBold = false;
    // The narrowest total rule (see ReportColumn::totalSample).
    QString totalSample;
};

// Where a report puts the employee's name and its province, department and file
// number: the name on a row's first line, the others on `idLine` (the same line, or
// the one below). Their headings stand on the last heading line of two, the name's on
// the first when the others print below it.
struct EmployeeColumnPlaces {
    double name = 0;
    double prov = 0;
    double department = 0;
    double file = 0;
    int idLine = 1;
    QString provHeading = ReportText(QT_TRANSLATE_NOOP("Reports", "Prov."));
    QString departmentHeading = ReportText(QT_TRANSLATE_NOOP("Reports", "Dept."));
};

// The four columns of an employee's name and codes, from a row with the fields name,
// prov, department and fileNumber. With `shown`, only rows it accepts print them.
template <class Row, class Totals>
QList<ReportColumn<Row, Totals>> EmployeeColumns(const EmployeeColumnPlaces &at,
                                                 std::function<bool(const Row &)> shown = {})
{
    using Column = ReportColumn<Row, Totals>;
    const auto text = [shown](QString Row::*field) {
        return [shown, field](const Row &row) { return !shown || shown(row) ? Value(row.*field) : Value(); };
    };
    const auto heading = [](const QString &text, bool first) {
        return first ? QStringList{text, QString()} : QStringList{QString(), text};
    };
    return {
        Column{heading(ReportText(QT_TRANSLATE_NOOP("Reports", "Employee Name")), at.idLine == 1), at.name,
               ColumnAlign::Left, 0, text(&Row::name)},
        Column{heading(at.provHeading, false), at.prov, ColumnAlign::Left, at.idLine, text(&Row::prov)},
        Column{heading(at.departmentHeading, false), at.department, ColumnAlign::Left, at.idLine,
               text(&Row::department)},
        Column{heading(ReportText(QT_TRANSLATE_NOOP("Reports", "File No.")), false), at.file, ColumnAlign::Left,
               at.idLine, text(&Row::fileNumber)},
    };
}

// A totalled column of amounts right-aligned at `right`, each row's and the total
// formatted by `format`; with `shown`, only rows it accepts print theirs.
template <class Row, class Totals>
ReportColumn<Row, Totals> AmountColumn(const QStringList &heading, double right, Currency Row::*amount,
                                       Currency Totals::*total, std::function<bool(const Row &)> shown = {},
                                       QString (*format)(const Value &) = ReportMoney)
{
    return {heading,
            right,
            ColumnAlign::Right,
            0,
            [amount, shown, format](const Row &row) {
                return !shown || shown(row) ? Value(format(Value(row.*amount))) : Value();
            },
            [total, format](const Totals &totals) { return format(Value(totals.*total)); }};
}
