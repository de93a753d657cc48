#include "TextMeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <memory>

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

QString Key(const PrintFont &font)
{
    return font.name + QLatin1Char('|') + QString::number(font.size) + QLatin1Char('|') +
           QLatin1Char(font.bold ? 'b' : '-') + QLatin1Char(font.underline ? 'u' : '-');
}

// Metrics are asked for every text of a report; one per font is kept.
const QFontMetricsF &Metrics(const PrintFont &font)
{
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    const QString key = Key(font);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return **found;
    auto metrics = std::make_shared<QFontMetricsF>(TextMeasure::QtFont(font, font.size), &Reference());
    cache.insert(key, metrics);
    return *metrics;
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
    return Metrics(font).horizontalAdvance(text) / ReferenceDpi;
}

double Height(const PrintFont &font)
{
    return Metrics(font).height() / ReferenceDpi;
}

double Ascent(const PrintFont &font)
{
    return Metrics(font).ascent() / ReferenceDpi;
}

} // namespace TextMeasure
