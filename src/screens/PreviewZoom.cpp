/*
 * Turns a zoom mode into pixels per inch for the preview sheet, and changes the zoom in steps of
 * 1.25, kept between 0.25 and 4 times real size. It also computes a main-window frame that is tall
 * enough to show a whole page.
 */
#include "PreviewZoom.h"

#include <algorithm>

namespace {
constexpr double Step = 1.25;
constexpr double Smallest = 0.25;
constexpr double Largest = 4;
} // namespace

double PreviewZoom::PixelsPerInch(const PaperSetup &paper, QSize room, int scrollBar, double actualPpi) const
{
    // The margin is taken off both sides. At least 1 pixel always remains, so a tiny window never
    // gives a zero or negative size.
    const double width = std::max(1, room.width() - 2 * Margin);
    const double height = std::max(1, room.height() - 2 * Margin);
    switch (mode) {
    case Mode::FitPage:
        return std::min(width / paper.widthInches(), height / paper.heightInches());
    case Mode::FitWidth: {
        const double ppi = width / paper.widthInches();
        // A page taller than the window brings the vertical scroll bar, which takes
        // its width from the page.
        if (ppi * paper.heightInches() <= height)
            return ppi;
        // For example, with 800 pixels of room, paper 8.5 inches wide that is too tall for the
        // window, and a 17-pixel scroll bar, the result is 783 / 8.5, about 92.1 pixels per inch.
        return std::max(1.0, width - scrollBar) / paper.widthInches();
    }
    case Mode::Scale:
        break;
    }
    return scale * actualPpi;
}

void PreviewZoom::ZoomIn(double currentPpi, double actualPpi)
{
    mode = Mode::Scale;
    // The new scale starts from what is shown now, so a step taken from a fit mode carries on from
    // the fit. For example, 80 shown at 96 actual gives 100 / 96, about 1.04.
    scale = std::clamp(currentPpi * Step / actualPpi, Smallest, Largest);
}

void PreviewZoom::ZoomOut(double currentPpi, double actualPpi)
{
    mode = Mode::Scale;
    scale = std::clamp(currentPpi / Step / actualPpi, Smallest, Largest);
}

QRect FrameForWholePage(const QRect &frame, QSize chrome, const QRect &available, const PaperSetup &paper)
{
    const int height = std::max(frame.height(), available.height());
    const double pageHeight = height - chrome.height() - 2 * PreviewZoom::Margin;
    // Keeps the paper's proportions at that page height, rounded to the nearest pixel.
    const int pageWidth = int(pageHeight * paper.widthInches() / paper.heightInches() + 0.5);
    const int needed = pageWidth + 2 * PreviewZoom::Margin + chrome.width();
    const int width = std::max(frame.width(), std::min(needed, available.width()));
    // When the window is wider or taller than the area, there is no valid range, and the window is
    // pinned to the area's left or top edge.
    const auto inside = [](int at, int low, int high) { return high < low ? low : std::clamp(at, low, high); };
    const int left = inside(frame.left(), available.left(), available.right() + 1 - width);
    const int top = inside(frame.top(), available.top(), available.bottom() + 1 - height);
    return QRect(left, top, width, height);
}
