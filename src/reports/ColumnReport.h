#pragma once

#include "ColumnLayout.h"
#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "PrintSurface.h"
#include "ReportColumns.h"
#include "ReportPageFrame.h"
#include "TextFunctions.h"

#include <QHash>
#include <algorithm>
#include <functional>

// A report's rows read as they are needed: called with what to do with each row, it
// hands every row to it, in order. A report of many employees is drawn from it without
// holding its rows: it is read twice, once to place the columns from every row's values
// and once to draw them, and keeps nothing in between.
template <class Row> using RowSource = std::function<void(const std::function<void(const Row &)> &)>;

// A company report as a table of columns (ReportColumns.h): ColumnReport draws the
// headings, the rows, the page breaks and the totals from that description, one rule
// for every value (ColumnLayout.h): a figure is never shortened and a text never runs
// into the next column.

// The widest figure each right-aligned column of a table prints, and whether any is
// negative, measured row by row as the rows go by, so that the columns can be placed
// without reading the rows again. A figure's width is looked up by its shape (its
// digits all read as 0) where the font's digits are all as wide.
template <class Row, class Totals> class ColumnMeasure {
  public:
    ColumnMeasure(PrintSurface &surface, const ColumnTable<Row, Totals> &table)
        : surface(surface), table(table), widest(table.columns.size(), 0.0), negative(table.columns.size(), false)
    {
        rowFont.size = table.rowSize;
        const PrintFont kept = use(rowFont);
        const double zero = surface.textWidth(QStringLiteral("0"));
        for (char digit = '1'; digit <= '9'; ++digit)
            evenDigits = evenDigits && surface.textWidth(QString(QLatin1Char(digit))) == zero;
        use(kept);
    }

    void add(const Row &row)
    {
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            if (table.columns[i].align != ColumnAlign::Right)
                continue;
            const QString text = CStrX(table.columns[i].value(row));
            const bool negativeText = text.endsWith(QLatin1Char(')'));
            widest[i] = qMax(widest[i], width(text) - (negativeText ? width(QStringLiteral(")")) : 0));
            negative[i] = negative[i] || negativeText;
        }
    }

    // The widths for `shorter`, a table whose columns are the first of this one's, as
    // the same table without its Quebec columns is: measured once for both.
    ColumnMeasure forPrefix(const ColumnTable<Row, Totals> &shorter) const
    {
        ColumnMeasure measure(*this, shorter);
        for (qsizetype i = 0; i < shorter.columns.size(); ++i) {
            Q_ASSERT(shorter.columns[i].x == table.columns[i].x && shorter.columns[i].align == table.columns[i].align &&
                     shorter.columns[i].line == table.columns[i].line);
        }
        measure.widest.resize(shorter.columns.size());
        measure.negative.resize(shorter.columns.size());
        return measure;
    }

    // The row font's name is the one the report draws in.
    PrintFont rowFont;

  private:
    template <class, class> friend class ColumnReport;

    ColumnMeasure(const ColumnMeasure &other, const ColumnTable<Row, Totals> &table)
        : rowFont(other.rowFont), surface(other.surface), table(table), evenDigits(other.evenDigits),
          widths(other.widths), widest(other.widest), negative(other.negative)
    {
    }

    PrintFont use(const PrintFont &font)
    {
        const PrintFont kept = surface.font();
        surface.setFontName(font.name);
        surface.setFontSize(font.size);
        surface.setFontBold(font.bold);
        surface.setFontUnderline(font.underline);
        return kept;
    }

    double width(const QString &text)
    {
        QString shape = text;
        if (evenDigits) {
            for (QChar &c : shape) {
                if (c.isDigit())
                    c = QLatin1Char('0');
            }
        }
        const auto found = widths.constFind(shape);
        if (found != widths.cend())
            return *found;
        const PrintFont kept = use(rowFont);
        const double measured = surface.textWidth(shape);
        use(kept);
        widths.insert(shape, measured);
        return measured;
    }

    PrintSurface &surface;
    const ColumnTable<Row, Totals> &table;
    bool evenDigits = true;
    QHash<QString, double> widths;
    QList<double> widest;
    QList<bool> negative;
};

template <class Row, class Totals> class ColumnReport : public ReportPageFrame {
  public:
    using Table = ColumnTable<Row, Totals>;

    ColumnReport(PrintSurface &surface, Geometry geometry, const ReportCompany &company, Table table)
        : ReportPageFrame(surface, geometry, company), table(std::move(table))
    {
    }

  protected:
    // Draws the report's pages: each row, then the company totals when a column has one.
    // With `measured` (of this report's table, from every row), the rows are not read to
    // place the columns.
    void DrawTable(const RowSource<Row> &rows, const Totals &totals,
                   const ColumnMeasure<Row, Totals> *measured = nullptr)
    {
        m_measured = measured;
        m_rows = &rows;
        m_totals = &totals;
        const bool totalled = std::any_of(table.columns.cbegin(), table.columns.cend(),
                                          [](const auto &column) { return bool(column.total); });
        const auto line = [this](const Row &row) { RowLines(row); };
        if (totalled)
            DrawPagesFrom(rows, line, [this] { TotalLine(); });
        else
            DrawPagesFrom(rows, line);
    }
    void DrawTable(const QList<Row> &rows, const Totals &totals)
    {
        DrawTable(RowSource<Row>([&rows](const std::function<void(const Row &)> &each) {
                      for (const Row &row : rows)
                          each(row);
                  }),
                  totals);
    }

    // Draws what stands above the column headings on every page (title, company names)
    // and leaves y on the first heading line and the headings' font set.
    virtual void TitleBlock() = 0;

    Table table;

  private:
    void PageStart() override
    {
        StartReportSheet(surface);
        ++page;
        TitleBlock();
        if (places.isEmpty())
            Place();
        Headings();
    }

    // Where the columns stand, from the widest text each must hold in the headings'
    // font (the current one) and the rows' font.
    void Place()
    {
        const PrintFont headingFont = surface.font();
        QList<ColumnExtent> extents;
        PrintFont rowFont = headingFont;
        rowFont.size = table.rowSize;
        rowFont.bold = false;
        rowFont.underline = false;
        const auto width = [&](const PrintFont &font, const QString &text) {
            surface.setFontSize(font.size);
            surface.setFontBold(font.bold);
            surface.setFontUnderline(font.underline);
            return surface.textWidth(text);
        };
        rules.clear();
        // The widest value of each figure column over every row, and whether any is negative.
        const double closing = width(rowFont, QStringLiteral(")"));
        QList<double> widest(table.columns.size(), 0.0);
        QList<bool> negatives(table.columns.size(), false);
        const auto measure = [&](const QString &text, qsizetype i) {
            const bool negative = text.endsWith(QLatin1Char(')'));
            widest[i] = qMax(widest[i], width(rowFont, text) - (negative ? closing : 0));
            negatives[i] = negatives[i] || negative;
        };
        if (m_measured) {
            widest = m_measured->widest;
            negatives = m_measured->negative;
        } else {
            (*m_rows)([&](const Row &row) {
                for (qsizetype i = 0; i < table.columns.size(); ++i) {
                    if (table.columns[i].align == ColumnAlign::Right)
                        measure(CStrX(table.columns[i].value(row)), i);
                }
            });
        }
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            const auto &column = table.columns[i];
            ColumnExtent extent{column.align, column.x, column.line};
            QString rule;
            if (column.align == ColumnAlign::Right) {
                for (const QString &heading : column.heading)
                    extent.need = qMax(extent.need, width(headingFont, heading));
                extent.need = qMax(extent.need, widest[i]);
                if (negatives[i])
                    extent.hang = closing;
                if (column.total) {
                    const QString total = column.total(*m_totals);
                    rule = column.totalSample.isEmpty() ? table.totalSample : column.totalSample;
                    if (width(rowFont, total) > width(rowFont, rule))
                        rule = total;
                    extent.need = qMax(extent.need, width(rowFont, rule));
                    const bool negative = total.endsWith(QLatin1Char(')'));
                    extent.need = qMax(extent.need, width(rowFont, total) - (negative ? closing : 0));
                    if (negative)
                        extent.hang = closing;
                }
            }
            extents.append(extent);
            rules.append(rule);
        }
        places = PlaceColumns(extents, geometry.right, table.rowsMeet);
        surface.setFontSize(headingFont.size);
        surface.setFontBold(headingFont.bold);
        surface.setFontUnderline(headingFont.underline);
    }

    // Each heading line: the columns' headings, then the spans, each kept clear of the
    // headings beside it on its line (a text heading ends before the next figure's, a
    // span stays between its neighbours, shortened only when the gap is too narrow).
    void Headings()
    {
        const int last = table.headingLines - 1;
        for (int k = 0; k <= last; ++k) {
            if (k > 0)
                y += LineHt(surface);
            QList<ColumnPlace> taken;
            for (qsizetype i = 0; i < table.columns.size(); ++i) {
                const auto &column = table.columns[i];
                const QString text = column.heading.value(k);
                if (text.isEmpty())
                    continue;
                surface.setFontUnderline(k == last || column.align == ColumnAlign::Left);
                if (column.align == ColumnAlign::Right) {
                    PrintTextR(surface, places[i].right, y, Value(text));
                    taken.append({places[i].right - surface.textWidth(text), places[i].right});
                    continue;
                }
                double end = places[i].right;
                for (qsizetype j = 0; j < table.columns.size(); ++j) {
                    if (table.columns[j].align == ColumnAlign::Right && !table.columns[j].heading.value(k).isEmpty() &&
                        table.columns[j].x > column.x)
                        end = qMin(end,
                                   places[j].right - surface.textWidth(table.columns[j].heading.value(k)) - ColumnGap);
                }
                const QString fitted = FitText(surface, text, end - places[i].left);
                PrintText(surface, places[i].left, y, Value(fitted));
                taken.append({places[i].left, places[i].left + surface.textWidth(fitted)});
            }
            for (const ColumnSpan &span : table.spans) {
                if (span.line != k)
                    continue;
                surface.setFontUnderline(span.underline);
                const double centre = places[span.column].right + span.offset;
                double from = geometry.left;
                double to = geometry.right;
                for (const ColumnPlace &other : taken) {
                    if ((other.left + other.right) / 2 <= centre)
                        from = qMax(from, other.right + ColumnGap);
                    else
                        to = qMin(to, other.left - ColumnGap);
                }
                const QString text = FitText(surface, span.text, to - from);
                const double width = surface.textWidth(text);
                const double left = qBound(from, centre - width / 2, to - width);
                if (left == centre - width / 2)
                    PrintTextC(surface, centre, y, Value(text));
                else
                    PrintText(surface, left, y, Value(text));
                taken.append({left, left + width});
            }
        }
        surface.setFontBold(false);
        surface.setFontUnderline(false);
        y += LineHt(surface, table.afterHeadings);
    }

    void RowLines(const Row &row)
    {
        if (table.blankLineBefore && table.blankLineBefore(row))
            y += LineHt(surface);
        surface.setFontSize(table.rowSize);
        for (int line = 0; line < 2; ++line) {
            const double at = line == 0 ? y : y + LineHt(surface);
            for (qsizetype i = 0; i < table.columns.size(); ++i) {
                if (table.columns[i].line != line)
                    continue;
                const Value value = table.columns[i].value(row);
                if (!value.isNull())
                    Print(i, at, value);
            }
        }
        for (double step : table.rowSteps)
            y += LineHt(surface, step);
    }

    void TotalLine()
    {
        // The label ends before the first total, moving left as far as the margin.
        if (table.totalsLabelBold)
            surface.setFontBold(true);
        double end = geometry.right;
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            if (table.columns[i].total)
                end = qMin(end, places[i].right - surface.textWidth(rules[i]) - ColumnGap);
        }
        const QString label = ReportText(QT_TRANSLATE_NOOP("Reports", "COMPANY TOTALS:"));
        const double x = qMax(geometry.left, qMin(table.totalsLabelX, end - surface.textWidth(label)));
        PrintTextFit(surface, x, y, Value(label), end);
        surface.setFontBold(false);
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            if (table.columns[i].total)
                Total(places[i].right, table.columns[i].total(*m_totals), rules[i]);
        }
    }

    void Print(qsizetype column, double at, const Value &value)
    {
        if (table.columns[column].align == ColumnAlign::Right)
            PrintTextR(surface, places[column].right, at, value);
        else
            PrintTextFit(surface, places[column].left, at, value, places[column].right);
    }

    const RowSource<Row> *m_rows = nullptr;
    const ColumnMeasure<Row, Totals> *m_measured = nullptr;
    const Totals *m_totals = nullptr;
    QList<ColumnPlace> places;
    // Each column's total rule sample; empty for a column without a total.
    QStringList rules;
};
