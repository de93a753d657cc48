#pragma once

#include "ColumnLayout.h"
#include "CompanyReportPage.h"
#include "LayoutPrimitives.h"
#include "PrintSurface.h"
#include "ReportColumns.h"
#include "ReportPageFrame.h"
#include "TextFunctions.h"

#include <algorithm>

// A company report as a table of columns (ReportColumns.h): ColumnReport draws the
// headings, the rows, the page breaks and the totals from that description, one rule
// for every value (ColumnLayout.h): a figure is never shortened and a text never runs
// into the next column.

template <class Row, class Totals> class ColumnReport : public ReportPageFrame {
  public:
    using Table = ColumnTable<Row, Totals>;

    ColumnReport(PrintSurface &surface, Geometry geometry, const ReportCompany &company, Table table)
        : ReportPageFrame(surface, geometry, company), table(std::move(table))
    {
    }

  protected:
    // Draws the report's pages: each row, then the company totals when a column has one.
    void DrawTable(const QList<Row> &rows, const Totals &totals)
    {
        m_rows = &rows;
        m_totals = &totals;
        const bool totalled = std::any_of(table.columns.cbegin(), table.columns.cend(),
                                          [](const auto &column) { return bool(column.total); });
        const auto line = [this](const Row &row) { RowLines(row); };
        if (totalled)
            DrawPages(rows, line, [this] { TotalLine(); });
        else
            DrawPages(rows, line);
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
        for (const auto &column : table.columns) {
            ColumnExtent extent{column.align, column.x, column.line};
            QString rule;
            if (column.align == ColumnAlign::Right) {
                for (const QString &heading : column.heading)
                    extent.need = qMax(extent.need, width(headingFont, heading));
                QStringList texts;
                for (const Row &row : *m_rows)
                    texts.append(CStrX(column.value(row)));
                if (column.total) {
                    const QString total = column.total(*m_totals);
                    rule = column.totalSample.isEmpty() ? table.totalSample : column.totalSample;
                    if (width(rowFont, total) > width(rowFont, rule))
                        rule = total;
                    texts.append(total);
                    extent.need = qMax(extent.need, width(rowFont, rule));
                }
                const double closing = width(rowFont, QStringLiteral(")"));
                for (const QString &text : texts) {
                    const bool negative = text.endsWith(QLatin1Char(')'));
                    extent.need = qMax(extent.need, width(rowFont, text) - (negative ? closing : 0));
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

    const QList<Row> *m_rows = nullptr;
    const Totals *m_totals = nullptr;
    QList<ColumnPlace> places;
    // Each column's total rule sample; empty for a column without a total.
    QStringList rules;
};
