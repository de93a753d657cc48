#include "WindowPosition.h"

#include "ErrorHandling.h"
#include "FrameOnScreen.h"
#include "ProgramState.h"
#include "Settings.h"
#include "WindowFunctions.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;
// A window of which less than this strip would show is put back at the area's edge.
constexpr double VisibleStrip = 100.0;

QScreen *ScreenOf(const QWidget *window)
{
    QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

double DotsPerInch(const QWidget *window)
{
    const QScreen *screen = ScreenOf(window);
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

const QString SettingsSection = QStringLiteral("Settings");

QMargins MarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

bool IsOpenWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->isVisible() && !widget->isMinimized() &&
           (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

// The window's frame once the window manager has drawn it; before, the frame of
// another open window, since every window of the program is framed alike.
QMargins FrameMargins(const QWidget *window)
{
    if (window->isVisible() && !MarginsOf(window).isNull())
        return MarginsOf(window);
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window && IsOpenWindow(other) && !MarginsOf(other).isNull())
            return MarginsOf(other);
    return QMargins();
}

// How far the inside of a native window not framed yet stands from its frame-to-be;
// nothing for a window that is framed, or not made yet (its position is its frame's).
QPoint UnframedInside(const QWidget *window)
{
    if (!window->testAttribute(Qt::WA_WState_Created) || !MarginsOf(window).isNull())
        return QPoint();
    const QMargins margins = FrameMargins(window);
    return QPoint(margins.left(), margins.top());
}

// The whole window, frame included, as it stands or will stand once shown. (The
// frame's own geometry, since pos() may still leave out a frame just drawn.)
QRect OuterGeometry(const QWidget *window)
{
    if (!MarginsOf(window).isNull())
        return window->frameGeometry();
    return QRect(window->pos() - UnframedInside(window), window->size().grownBy(FrameMargins(window)));
}

// The available area of the screen under the middle of the window (pixels), or of the
// window's own screen when no screen is there.
QRect AvailableArea(const QWidget *window, const TwipsRect &outer)
{
    const double middleX = (outer.left + outer.width / 2) * DotsPerInch(window) / TwipsPerInch;
    const double middleY = (outer.top + outer.height / 2) * DotsPerInch(window) / TwipsPerInch;
    QScreen *screen = nullptr;
    if (std::fabs(middleX) < 1e6 && std::fabs(middleY) < 1e6)
        screen = QGuiApplication::screenAt(QPoint(int(middleX), int(middleY)));
    if (!screen)
        screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

TwipsRect ToTwips(const QRect &rect, const QWidget *window)
{
    return {PixelsToTwips(rect.x(), window), PixelsToTwips(rect.y(), window), PixelsToTwips(rect.width(), window),
            PixelsToTwips(rect.height(), window)};
}

// Moves the window's frame to `at` (pixels). A native window made before the window
// manager framed it is placed by its inside: it goes down and right by the frame that
// the other windows have, and FrameOnScreen corrects what remains once it is framed.
void MoveFrame(QWidget *window, QPoint at)
{
    window->move(at + UnframedInside(window));
    FrameOnScreen::Of(window)->Expect(at);
}

// Places the window so that its frame covers `outer` (twips), the frame wholly in
// `area` (pixels) whatever rounding the conversion makes.
void SetOuterTwips(QWidget *window, const TwipsRect &outer, const QRect &area)
{
    const QMargins margins = FrameMargins(window);
    const int width = std::min(TwipsToPixels(outer.width, window), area.width());
    const int height = std::min(TwipsToPixels(outer.height, window), area.height());
    const int left = std::clamp(TwipsToPixels(outer.left, window), area.left(), area.right() + 1 - width);
    const int top = std::clamp(TwipsToPixels(outer.top, window), area.top(), area.bottom() + 1 - height);
    MoveFrame(window, QPoint(left, top));
    window->resize(std::max(1, width - margins.left() - margins.right()),
                   std::max(1, height - margins.top() - margins.bottom()));
}

TwipsRect StoredTwips(const QString &prefix, const TwipsRect &defaults)
{
    auto read = [&](const char *key, double fallback) {
        return GetSettingNumber(ApplicationTitle, SettingsSection, prefix + QLatin1String(key), fallback);
    };
    return {read("Left", defaults.left), read("Top", defaults.top), read("Width", defaults.width),
            read("Height", defaults.height)};
}

bool HasStoredPosition(const QString &prefix)
{
    auto stored = [&](const char *key) {
        return !GetSetting(ApplicationTitle, SettingsSection, prefix + QLatin1String(key)).isEmpty();
    };
    return stored("Left") || stored("Top");
}

// First use of a screen: beside the main window, clear of the windows open.
void PlaceBesideMainWindow(QWidget *window)
{
    const QWidget *main = FindWindow(QStringLiteral("MainScrn"));
    if (!main || !IsOpenWindow(main))
        return;
    const QRect area = ScreenOf(main)->availableGeometry();
    QList<QRect> others;
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other != main && IsOpenWindow(other))
            others.append(OuterGeometry(other));
    // The size the window will show in: its layout may ask for more than the default.
    const QSize inside = window->size().expandedTo(window->minimumSizeHint());
    const QSize size = inside.grownBy(FrameMargins(window)).boundedTo(area.size());
    const int step = std::max(FrameMargins(window).top(), 24);
    MoveFrame(window, PlaceBeside(size, OuterGeometry(main), others, area, step));
}

} // namespace

int TwipsToPixels(double twips, const QWidget *window)
{
    return int(std::lround(twips * DotsPerInch(window) / TwipsPerInch));
}

double PixelsToTwips(int pixels, const QWidget *window)
{
    return std::round(pixels * TwipsPerInch / DotsPerInch(window));
}

TwipsRect WindowTwips(const QWidget *window)
{
    const QPoint frame = window->frameGeometry().topLeft();
    return {PixelsToTwips(frame.x(), window), PixelsToTwips(frame.y(), window), PixelsToTwips(window->width(), window),
            PixelsToTwips(window->height(), window)};
}

void SetWindowTwips(QWidget *window, const TwipsRect &rect)
{
    window->move(TwipsToPixels(rect.left, window), TwipsToPixels(rect.top, window));
    window->resize(TwipsToPixels(rect.width, window), TwipsToPixels(rect.height, window));
}

TwipsRect FixedPosition(TwipsRect outer, const TwipsRect &area, double minHeight, double minWidth)
{
    if (minHeight > 0 && outer.height < minHeight)
        outer.height = minHeight;
    if (minWidth > 0 && outer.width < minWidth)
        outer.width = minWidth;
    outer.width = std::min(outer.width, area.width);
    outer.height = std::min(outer.height, area.height);
    const double right = area.left + area.width;
    const double bottom = area.top + area.height;
    if (outer.left + outer.width < area.left + VisibleStrip || outer.left > right - VisibleStrip)
        outer.left = area.left;
    if (outer.top + outer.height < area.top + VisibleStrip || outer.top > bottom - VisibleStrip)
        outer.top = area.top;
    outer.left = std::clamp(outer.left, area.left, right - outer.width);
    outer.top = std::clamp(outer.top, area.top, bottom - outer.height);
    return outer;
}

void FixPosition(QWidget *window, double minHeight, double minWidth)
{
    GuardedVoid(QStringLiteral("TlvW.FixPosition"), [&] {
        const TwipsRect outer = ToTwips(OuterGeometry(window), window);
        const QRect area = AvailableArea(window, outer);
        SetOuterTwips(window, FixedPosition(outer, ToTwips(area, window), minHeight, minWidth), area);
    });
}

void RestoreWindowPosition(QWidget *window, const QString &prefix, const TwipsRect &defaults, double minHeight,
                           double minWidth)
{
    GuardedVoid(QStringLiteral("TlvW.FixPosition"), [&] {
        // The stored measures are fixed in twips before any of them becomes a pixel
        // count, so that no size beyond the screen is ever given to the window.
        const TwipsRect stored = StoredTwips(prefix, defaults);
        const QMargins margins = FrameMargins(window);
        const TwipsRect outer{stored.left, stored.top,
                              stored.width + PixelsToTwips(margins.left() + margins.right(), window),
                              stored.height + PixelsToTwips(margins.top() + margins.bottom(), window)};
        const QRect area = AvailableArea(window, outer);
        SetOuterTwips(window, FixedPosition(outer, ToTwips(area, window), minHeight, minWidth), area);
    });
}

void RestoreScreenPosition(QWidget *window, const QString &prefix, const TwipsRect &defaults, double minHeight,
                           double minWidth)
{
    const bool firstUse = !HasStoredPosition(prefix);
    RestoreWindowPosition(window, prefix, defaults, minHeight, minWidth);
    if (firstUse)
        GuardedVoid(QStringLiteral("TlvW.FixPosition"), [&] { PlaceBesideMainWindow(window); });
}

void SaveWindowPosition(const QWidget *window, const QString &prefix)
{
    if (window->isMinimized())
        return;
    const TwipsRect rect = WindowTwips(window);
    auto write = [&](const char *key, double value) {
        SaveSettingNumber(ApplicationTitle, SettingsSection, prefix + QLatin1String(key), float(value));
    };
    write("Left", rect.left);
    write("Top", rect.top);
    write("Width", rect.width);
    write("Height", rect.height);
}
