#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QWidget;

// Puts a window's frame where it was meant to go once the window manager has framed
// it. The frame's size is known only after the window first shows; a window whose
// native window exists before that is placed by its inside, so its title bar would
// land above the place meant (above the screen, for a window at the top). Once the
// frame is known, the frame is moved to the place meant, and a frame that reaches
// past the screen's available area is brought inside it (FixPosition). Later moves
// are the user's own. Owned by the window.
class FrameOnScreen : public QObject {
    Q_OBJECT
  public:
    // The window's helper, made on first use.
    static FrameOnScreen *Of(QWidget *window);
    // Where the frame's top-left corner is meant to be, in pixels.
    void Expect(QPoint frameTopLeft) { m_target = frameTopLeft; }

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit FrameOnScreen(QWidget *window);
    // Runs until the frame is known (or long enough has passed), then corrects once.
    void Settle();

    QWidget *m_window;
    std::optional<QPoint> m_target;
    QTimer m_poll;
    QElapsedTimer m_sinceShown;
    int m_placedTicks = 0;
};
