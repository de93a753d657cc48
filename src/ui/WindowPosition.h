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

TwipsRect WindowTwips(const QWidget *window);
void SetWindowTwips(QWidget *window, const TwipsRect &rect);

// Makes a restored window usable: at least the minimum size, and at least a 100-twip
// strip of it on the screen (otherwise its left or top goes to 0). A minimum of 0
// means none.
void FixPosition(QWidget *window, double minHeight = 0, double minWidth = 0);
// The same rule on plain numbers, for a screen of the given size in twips.
TwipsRect FixedPosition(TwipsRect rect, double screenWidth, double screenHeight, double minHeight, double minWidth);

// Restores a screen's position from the keys "<prefix>Left", "<prefix>Top",
// "<prefix>Width", "<prefix>Height" of section "Settings", then applies FixPosition.
void RestoreWindowPosition(QWidget *window, const QString &prefix, const TwipsRect &defaults, double minHeight,
                           double minWidth);
// Stores the position under the same keys, unless the window is minimised.
void SaveWindowPosition(const QWidget *window, const QString &prefix);
