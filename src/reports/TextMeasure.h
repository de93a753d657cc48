#pragma once

#include "PrintItems.h"

#include <QFont>

// Text measurement in inches, the same for every surface: the printer, the preview and
// the recording surface place texts by these figures, so that they draw at the same
// coordinates whatever the device's resolution. Measured without hinting on a
// 1200-dots-per-inch reference. "Arial" resolves to its metric-compatible substitute.
namespace TextMeasure {

double Width(const PrintFont &font, const QString &text);
// True when the text is surely no wider than `width` without measuring it: a text of
// the Latin-1 letters alone, each counted as wide as the font's widest of them. False
// says nothing: measure it (Width).
bool SurelyFits(const PrintFont &font, const QString &text, double width);
// The font's line height (ascent + descent).
double Height(const PrintFont &font);
// From the text's top to its baseline.
double Ascent(const PrintFont &font);

// The font as drawn, at `pointSize` points (the caller scales it to its device).
QFont QtFont(const PrintFont &font, double pointSize);

} // namespace TextMeasure
