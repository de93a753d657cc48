#include "TextMeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double ReferenceDpi = 1200;
constexpr double InchesPerMeter = 39.37007874015748;

// A device of the reference resolution for the font metrics.
const QImage &Reference()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(ReferenceDpi * InchesPerMeter));
        i.setDotsPerMeterY(qRound(ReferenceDpi * InchesPerMeter));
        return i;
    }();
    return image;
}

void SubstituteArial()
{
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(done);
}

// One font's metrics and the widths measured in it so far: a report measures the same
// texts (labels, amounts) over and over, and each text once to place it and again to
// move past it.
struct FontMeasures {
    explicit FontMeasures(const PrintFont &font)
        : metrics(TextMeasure::QtFont(font, font.size), &Reference()), height(metrics.height() / ReferenceDpi),
          ascent(metrics.ascent() / ReferenceDpi)
    {
    }
    QFontMetricsF metrics;
    double height;
    double ascent;
    QHash<QString, double> widths;
    double widestLatin1 = -1; // found on first use
};

// Widths kept per font before the oldest are let go: far more than a page's texts.
constexpr qsizetype KeptWidths = 8192;

FontMeasures &Measures(const PrintFont &font)
{
    // A report draws a line of texts in the same font: the font of the last call is
    // found without a look-up.
    static std::vector<std::pair<PrintFont, std::unique_ptr<FontMeasures>>> fonts;
    static FontMeasures *last = nullptr;
    static PrintFont lastFont;
    if (last && lastFont == font)
        return *last;
    auto found = std::find_if(fonts.begin(), fonts.end(), [&](const auto &entry) { return entry.first == font; });
    if (found == fonts.end()) {
        fonts.emplace_back(font, std::make_unique<FontMeasures>(font));
        found = fonts.end() - 1;
    }
    last = found->second.get();
    lastFont = font;
    return *last;
}

} // namespace

namespace TextMeasure {

QFont QtFont(const PrintFont &font, double pointSize)
{
    SubstituteArial();
    QFont qt(font.name);
    qt.setPointSizeF(pointSize > 0 ? pointSize : 1);
    qt.setBold(font.bold);
    qt.setUnderline(font.underline);
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setKerning(false);
    return qt;
}

double Width(const PrintFont &font, const QString &text)
{
    FontMeasures &measures = Measures(font);
    const auto found = measures.widths.constFind(text);
    if (found != measures.widths.constEnd())
        return found.value();
    if (measures.widths.size() >= KeptWidths)
        measures.widths.clear();
    const double width = measures.metrics.horizontalAdvance(text) / ReferenceDpi;
    measures.widths.insert(text, width);
    return width;
}

bool SurelyFits(const PrintFont &font, const QString &text, double width)
{
    FontMeasures &measures = Measures(font);
    if (measures.widestLatin1 < 0) {
        // Without kerning a text is as wide as its letters' advances together (a
        // ligature is narrower still); a little room is left for rounding.
        double widest = 0;
        for (char16_t c = 0x20; c <= 0xFF; ++c) {
            if (c < 0x7F || c >= 0xA0)
                widest = std::max(widest, measures.metrics.horizontalAdvance(QChar(c)));
        }
        measures.widestLatin1 = widest * 1.02 / ReferenceDpi;
    }
    if (double(text.size()) * measures.widestLatin1 > width)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() <= 0xFF && (c.unicode() < 0x7F || c.unicode() >= 0xA0);
    });
}

double Height(const PrintFont &font)
{
    return Measures(font).height;
}

double Ascent(const PrintFont &font)
{
    return Measures(font).ascent;
}

} // namespace TextMeasure
