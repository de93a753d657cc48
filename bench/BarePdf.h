#pragma once

// The baseline of a report drawn into a PDF file: the same pages, rules and texts
// painted straight through QPainter into a QPdfWriter at the program's resolution,
// each text measured first (its width and the font's ascent), as placing it needs, and
// the document written as durably as the program writes its own (SaveWholeFile).
#include "FileSave.h"
#include "PrintItems.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <optional>

namespace bare {

inline QFont PdfFont(const PrintFont &font)
{
    QFont qt(font.name == QLatin1String("Arial") ? QStringLiteral("Liberation Sans") : font.name);
    qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    qt.setUnderline(font.underline);
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setKerning(false);
    return qt;
}

// Draws the pages into a PDF document in memory and saves it at `path`; gives the sum of
// the measured widths, so that the measuring cannot be left out.
inline double DrawPdf(const QList<PrintedPage> &pages, const QString &path)
{
    constexpr double ppi = 1200;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    double measured = 0;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(int(ppi));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        QPainter painter(&writer);
        bool first = true;
        for (const PrintedPage &page : pages) {
            if (!first)
                writer.newPage();
            first = false;
            for (const PrintedLine &line : page.lines) {
                QPen pen(Qt::black);
                pen.setWidthF(line.width / 300.0 * ppi);
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                painter.drawLine(QPointF(line.x1 * ppi, line.y1 * ppi), QPointF(line.x2 * ppi, line.y2 * ppi));
            }
            painter.setPen(Qt::black);
            // The font and its metrics change only when the text's font does.
            std::optional<PrintFont> current;
            std::optional<QFontMetricsF> metrics;
            for (const PrintedText &text : page.texts) {
                if (current != text.font) {
                    current = text.font;
                    const QFont font = PdfFont(text.font);
                    painter.setFont(font);
                    metrics.emplace(font, &writer);
                }
                measured += metrics->horizontalAdvance(text.text);
                painter.drawText(QPointF(text.x * ppi, text.y * ppi + metrics->ascent()), text.text);
            }
        }
        painter.end();
    }
    SaveWholeFile(path, buffer.data());
    return measured;
}

// Pages in a PDF document as QPdfWriter writes them.
inline int PdfPageCount(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page "));
}

} // namespace bare
