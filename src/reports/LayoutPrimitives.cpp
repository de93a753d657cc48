/*
 * Drawing helpers shared by the reports. Each one runs inside Guarded or GuardedVoid under a name
 * used to report its failures. Text is placed by setting the surface's current X and Y and
 * printing. The right-aligned and centred versions work out the left edge from the measured width,
 * and FitText shortens text with an ellipsis. Lines, underlines, page breaks, ending the document
 * and paper setup follow the same pattern.
 */
#include "LayoutPrimitives.h"

#include "ReportLanguage.h"

#include "ErrorHandling.h"
#include "NumericText.h"
#include "PrintRun.h"
#include "PrintSurface.h"
#include "TextFunctions.h"

namespace {

QString Text(const Value &value)
{
    return CStrX(value);
}

// A number, or a text that reads as one ("(1,234)" included) in the report's language
// ("(1 234 $)" in French).
bool IsNumeric(const Value &value)
{
    // A number counts as numeric even without text. PrintTextR uses this to decide how to align a
    // closing parenthesis.
    if (value.isNumber())
        return true;
    return value.kind() == Value::Kind::Text && ParseNumericText(value.asText(), ReportLocale()).has_value();
}

} // namespace

double LineHt(PrintSurface &surface, double n)
{
    // n lines of the current font's "A" height, or 0.0 on failure. If "A" measures 0.17, LineHt(s,
    // 1.5) is 0.255.
    return Guarded(QStringLiteral("Functions.LineHt"), 0.0,
                   [&] { return n * surface.textHeight(QStringLiteral("A")); });
}

void PrintText(PrintSurface &surface, double x, double y, const Value &value)
{
    GuardedVoid(QStringLiteral("Functions.PrintText"), [&] {
        surface.setCurrentX(x);
        surface.setCurrentY(y);
        surface.print(Text(value));
    });
}

void PrintTextR(PrintSurface &surface, double x, double y, const Value &value, std::optional<double> maxWidth)
{
    GuardedVoid(QStringLiteral("Functions.PrintTextR"), [&] {
        QString text = Text(value);
        // Characters are dropped from the left, so the right end, such as a figure's last digits,
        // is kept. If nothing fits, the text becomes empty.
        if (maxWidth) {
            while (!text.isEmpty() && surface.textWidth(text) > *maxWidth)
                text.remove(0, 1);
        }
        double width = surface.textWidth(text);
        // For a numeric text ending in ")", the parenthesis hangs past x. The digits of "(1,234)"
        // then line up with those of "1,234" in the same column.
        if (IsNumeric(Value(text)) && text.endsWith(QLatin1Char(')')))
            width -= surface.textWidth(QStringLiteral(")"));
        PrintText(surface, x - width, y, Value(text));
    });
}

void PrintTextC(PrintSurface &surface, double x, double y, const Value &value, std::optional<double> maxWidth)
{
    GuardedVoid(QStringLiteral("Functions.PrintTextC"), [&] {
        QString text = Text(value);
        if (maxWidth) {
            // Characters are cut alternately from the end and from the start. "abcdef" loses f,
            // then a, then e, until it fits.
            bool fromEnd = true;
            while (!text.isEmpty() && surface.textWidth(text) > *maxWidth) {
                text.remove(fromEnd ? text.size() - 1 : 0, 1);
                fromEnd = !fromEnd;
            }
        }
        PrintText(surface, x - surface.textWidth(text) / 2, y, Value(text));
    });
}

QString FitText(PrintSurface &surface, const QString &text, double maxWidth)
{
    // The text is returned unchanged when either check says it fits.
    if (surface.textSurelyFits(text, maxWidth) || surface.textWidth(text) <= maxWidth)
        return text;
    const QString ellipsis = QStringLiteral("\u2026");
    // The first `length` characters without the blanks and the comma before the cut.
    const auto head = [&](qsizetype length) {
        QString kept = text.left(length).trimmed();
        while (kept.endsWith(QLatin1Char(',')) || kept.endsWith(QLatin1Char(' ')))
            kept.chop(1);
        return kept;
    };
    const auto fits = [&](qsizetype length) { return surface.textWidth(head(length) + ellipsis) <= maxWidth; };
    // The longest run of whole words that fits, else the longest run of characters.
    for (qsizetype at = text.lastIndexOf(QLatin1Char(' ')); at > 0; at = text.lastIndexOf(QLatin1Char(' '), at - 1)) {
        if (!head(at).isEmpty() && fits(at))
            return head(at) + ellipsis;
    }
    // When no word break fits, the text is shortened one character at a time, from the longest cut
    // down.
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        if (!head(length).isEmpty() && fits(length))
            return head(length) + ellipsis;
    }
    // When no head fits, only the ellipsis is returned, or an empty text if even the ellipsis is
    // too wide.
    return surface.textWidth(ellipsis) <= maxWidth ? ellipsis : QString();
}

void PrintTextFit(PrintSurface &surface, double x, double y, const Value &value, double right)
{
    // The width allowed is right - x. For example, x 1.9 and right 7.8 allow 5.9 inches.
    GuardedVoid(QStringLiteral("Functions.PrintText"),
                [&] { PrintText(surface, x, y, Value(FitText(surface, Text(value), right - x))); });
}

void PrintStandardLine(PrintSurface &surface, double x1, double y1, double x2, double y2)
{
    GuardedVoid(QStringLiteral("Functions.PrintStandardLine"), [&] {
        // The line width is left at 3 afterwards. UnderLine sets its own width and restores 1.
        surface.setLineWidth(3);
        surface.line(x1, y1, x2, y2);
    });
}

void UnderLine(PrintSurface &surface, double x, double y, const QString &sample)
{
    GuardedVoid(QStringLiteral("Functions.UnderLine"), [&] {
        surface.setLineWidth(3);
        // The rule lies one text height below y. It ends at x and is as wide as `sample`, which
        // suits right-aligned figures.
        const double at = y + surface.textHeight(QStringLiteral("A"));
        surface.line(x - surface.textWidth(sample), at, x, at);
        surface.setLineWidth(1);
    });
}

void UnderLineDbl(PrintSurface &surface, double x, double y, const QString &sample)
{
    GuardedVoid(QStringLiteral("Functions.UnderLineDbl"), [&] {
        UnderLine(surface, x, y, sample);
        // The second rule is drawn 0.03 inch below the first.
        UnderLine(surface, x, y + 0.03, sample);
    });
}

void PrinterNewPage(PrintSurface &surface)
{
    GuardedVoid(QStringLiteral("Functions.PrinterNewPage"), [&] { surface.newPage(); });
}

bool PrinterEndDoc(PrintSurface &surface)
{
    return Guarded(QStringLiteral("Functions.PrinterEndDoc"), false, [&] {
        // The run's pause state is cleared before the document is ended. It is cleared even if
        // endDoc then fails.
        PrintRun().pauseState.clear();
        return surface.endDoc();
    });
}

void SetupPrintObj(PrintSurface &surface, std::int16_t iPaperSize, int iOrientation)
{
    // Sets the font before the paper. On failure, the error is reported and the surface keeps
    // whatever part was already set.
    GuardedVoid(QStringLiteral("PrintReports.SetupPrintObj"), [&] {
        surface.setFontName(QStringLiteral("Arial"));
        surface.setPaper(PaperSetup{iPaperSize, iOrientation});
    });
}
