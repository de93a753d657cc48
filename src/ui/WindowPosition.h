#pragma once

#include <QString>

class QWidget;

// Window positions are kept in twips (1440 to the inch), converted to pixels at the
// logical resolution of the window's screen.
int TwipsToPixels(double twips, const QWidget *window);
double PixelsToTwips(int pixels, const QWidget *window);

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Left and top are those of the window's frame, width and height those inside it.
TwipsRect WindowTwips(const QWidget *window);
void SetWindowTwips(QWidget *window, const TwipsRect &rect);

// Makes a restored window usable: at least the minimum size and at most the screen's
// available area (without panels), frame included; a window of which less than a
// 100-twip strip would show goes to the area's left or top edge; then the whole
// window is moved inside the area. A minimum of 0 means none.
void FixPosition(QWidget *window, double minHeight = 0, double minWidth = 0);
// The same rule on plain numbers: `outer` is the whole window, frame included, and
// `area` the screen's available area, both in twips.
TwipsRect FixedPosition(TwipsRect outer, const TwipsRect &area, double minHeight, double minWidth);

// Restores a screen's position from the keys "<prefix>Left", "<prefix>Top",
// "<prefix>Width", "<prefix>Height" of section "Settings", then applies FixPosition.
// A stored text that is no number, or no finite single-precision one, reads as the
// default. Once the window is shown and its frame is known, the frame is put where it
// was meant to go and kept inside the available area (see FrameOnScreen).
void RestoreWindowPosition(QWidget *window, const QString &prefix, const TwipsRect &defaults, double minHeight,
                           double minWidth);
// The same for a screen that opens beside the main window (Company, Employee,
// Vehicle): on its first use, when no position is stored, it goes beside the main
// window, clear of it and of the other windows open (see PlaceBeside), in the
// default size.
void RestoreScreenPosition(QWidget *window, const QString &prefix, const TwipsRect &defaults, double minHeight,
                           double minWidth);
// Stores the position under the same keys, unless the window is minimised.
void SaveWindowPosition(const QWidget *window, const QString &prefix);
