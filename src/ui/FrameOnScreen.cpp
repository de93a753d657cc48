#include "FrameOnScreen.h"

#include "WindowPosition.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {
// How long a window manager may take to frame a window shown.
constexpr qint64 FramingMilliseconds = 2000;
constexpr int PollMilliseconds = 50;
// Ticks running on which the frame must be seen at its place.
constexpr int PlacedTicks = 3;
} // namespace

FrameOnScreen *FrameOnScreen::Of(QWidget *window)
{
    if (auto *helper = window->findChild<FrameOnScreen *>(QString(), Qt::FindDirectChildrenOnly))
        return helper;
    return new FrameOnScreen(window);
}

FrameOnScreen::FrameOnScreen(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
    m_poll.setInterval(PollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, [this] { Settle(); });
}

bool FrameOnScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_sinceShown.isValid()) {
        m_sinceShown.start();
        m_poll.start();
    }
    return false;
}

void FrameOnScreen::Settle()
{
    // The window manager may report the frame before it has finished placing the
    // window, so the frame is put back until it is seen at its place on a few ticks
    // running, or the time is up.
    const bool framed = m_window->frameGeometry() != m_window->geometry();
    const bool timeUp = m_sinceShown.elapsed() >= FramingMilliseconds;
    if (!timeUp && !m_window->isMinimized() && !m_window->isMaximized()) {
        if (!framed)
            return;
        if (m_target && m_window->frameGeometry().topLeft() != *m_target) {
            m_placedTicks = 0;
            m_window->move(*m_target);
            return;
        }
        if (++m_placedTicks < PlacedTicks)
            return;
    }
    m_poll.stop();
    m_target.reset();
    if (!m_window->isMinimized() && !m_window->isMaximized() && m_window->screen() &&
        !m_window->screen()->availableGeometry().contains(m_window->frameGeometry()))
        FixPosition(m_window);
}
