#include "WindowPosition.h"

#include "ErrorHandling.h"
#include "ProgramState.h"
#include "Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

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
    return {PixelsToTwips(window->x(), window), PixelsToTwips(window->y(), window),
            PixelsToTwips(window->width(), window), PixelsToTwips(window->height(), window)};
}

void SetWindowTwips(QWidget *window, const TwipsRect &rect)
{
    window->move(TwipsToPixels(rect.left, window), TwipsToPixels(rect.top, window));
    window->resize(TwipsToPixels(rect.width, window), TwipsToPixels(rect.height, window));
}

TwipsRect FixedPosition(TwipsRect rect, double screenWidth, double screenHeight, double minHeight, double minWidth)
{
    if (minHeight > 0 && rect.height < minHeight)
        rect.height = minHeight;
    if (minWidth > 0 && rect.width < minWidth)
        rect.width = minWidth;
    if (rect.left + rect.width < 100 || rect.left > screenWidth - 100)
        rect.left = 0;
    if (rect.top + rect.height < 100 || rect.top > screenHeight - 100)
        rect.top = 0;
    return rect;
}

void FixPosition(QWidget *window, double minHeight, double minWidth)
{
    GuardedVoid(QStringLiteral("TlvW.FixPosition"), [&] {
        const QScreen *screen = ScreenOf(window);
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const TwipsRect fixed = FixedPosition(WindowTwips(window), PixelsToTwips(area.width(), window),
                                              PixelsToTwips(area.height(), window), minHeight, minWidth);
        SetWindowTwips(window, fixed);
    });
}

void RestoreWindowPosition(QWidget *window, const QString &prefix, const TwipsRect &defaults, double minHeight,
                           double minWidth)
{
    auto read = [&](const char *key, double fallback) {
        return GetSettingNumber(ApplicationTitle, SettingsSection, prefix + QLatin1String(key), fallback);
    };
    SetWindowTwips(window, {read("Left", defaults.left), read("Top", defaults.top), read("Width", defaults.width),
                            read("Height", defaults.height)});
    FixPosition(window, minHeight, minWidth);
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
