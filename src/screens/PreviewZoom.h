#pragma once

#include "PrintItems.h"

#include <QRect>
#include <QSize>

// How big the preview shows its page: the whole page in the window, the page's width
// in the window, or a scale of the page's real size (1 is 100 %).
struct PreviewZoom {
    enum class Mode { FitPage, FitWidth, Scale };

    Mode mode = Mode::FitPage;
    double scale = 1;

    // Pixels per inch of the sheet. `room` is the window's inside without scroll bars,
    // `scrollBar` the width of one, `actualPpi` the screen's pixels per inch (100 %).
    double PixelsPerInch(const PaperSetup &paper, QSize room, int scrollBar, double actualPpi) const;
    // A step larger or smaller than `currentPpi`, kept between a quarter and four
    // times the real size.
    void ZoomIn(double currentPpi, double actualPpi);
    void ZoomOut(double currentPpi, double actualPpi);

    // The blank border around the page, in pixels.
    static constexpr int Margin = 8;
};

// Where the main window goes so that a whole page shows in its client area at the
// screen's height: as high as the available area, wide enough for the page (as far
// as the area allows), never smaller than it is, moved only as far as it must to stay
// inside the area. `frame` is the window's outer rectangle, `chrome` what the window
// takes around the preview's inside (menus, bars, borders), `available` the screen's
// area without panels.
QRect FrameForWholePage(const QRect &frame, QSize chrome, const QRect &available, const PaperSetup &paper);
