#pragma once

#include "PrintItems.h"
#include "Value.h"

#include <optional>

class PrintSurface;

// The layout primitives every report draws with, on the given surface. Coordinates are
// inches; a value may be text, a number or null (null prints as the empty text). Each
// reports its own failure under "Functions.<name>" and then draws nothing more.

// n lines of the current font: n x the height of "A". 0 after a failure.
double LineHt(PrintSurface &surface, double n = 1);
// The value with its left edge at x.
void PrintText(PrintSurface &surface, double x, double y, const Value &value);
// The value right-aligned at x. With maxWidth, leading characters are dropped until it
// fits. A number ending in ")" (a negative amount) keeps its ")" beyond x, so that its
// digits line up with those of positive amounts.
void PrintTextR(PrintSurface &surface, double x, double y, const Value &value,
                std::optional<double> maxWidth = std::nullopt);
// The value centred on x. With maxWidth, its last and then its first character are
// dropped, in turn, until it fits.
void PrintTextC(PrintSurface &surface, double x, double y, const Value &value,
                std::optional<double> maxWidth = std::nullopt);
// The text as it fits in maxWidth inches in the current font: whole when it fits, else
// cut at the last word boundary that leaves room for an ellipsis ("…") after it (within
// its first word when even that is too wide), with the ellipsis. Empty when not even
// the ellipsis fits.
QString FitText(PrintSurface &surface, const QString &text, double maxWidth);
// The value with its left edge at x, shortened by FitText so that it ends at `right`.
void PrintTextFit(PrintSurface &surface, double x, double y, const Value &value, double right);
// A standard rule (width 3); the width stays 3.
void PrintStandardLine(PrintSurface &surface, double x1, double y1, double x2, double y2);
// A standard rule under a right-aligned field ending at x whose text stands at y, as
// long as `sample`; the width is then 1.
void UnderLine(PrintSurface &surface, double x, double y, const QString &sample);
// Two such rules, 0.03 inch apart.
void UnderLineDbl(PrintSurface &surface, double x, double y, const QString &sample);
// Ends the page: the printer's sheet, or the preview's wait for the user.
void PrinterNewPage(PrintSurface &surface);
// Ends the document (printer) or releases a waiting preview. False when nothing was sent.
bool PrinterEndDoc(PrintSurface &surface);
// The page set-up at the start of every report: inches, "Arial", paper and orientation.
// Failures: "PrintReports.SetupPrintObj".
void SetupPrintObj(PrintSurface &surface, std::int16_t iPaperSize, int iOrientation);
