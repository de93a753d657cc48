/*
 * Draws four toolbar icons in code instead of loading image files. Each builder hands a drawing
 * routine to Drawn, which supplies a transparent 32-pixel canvas with antialiasing, a 2-pixel dark
 * grey pen and a light blue fill. Each routine then changes only the brush.
 */
#include "ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// A 32-pixel icon drawn in dark grey with a light fill.
QIcon Drawn(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor(180, 205, 235));
    // The routine runs with these pen and brush defaults and may replace the brush as it goes.
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon CompanyIcon()
{
    return Drawn([](QPainter &p) {
        p.drawRect(7, 6, 18, 22);
        // The windows are dark: three rows of two small rectangles, 5 pixels apart, starting 10
        // pixels down.
        p.setBrush(QColor(60, 60, 60));
        for (int row = 0; row < 3; ++row) {
            p.drawRect(11, 10 + row * 5, 3, 2);
            p.drawRect(18, 10 + row * 5, 3, 2);
        }
    });
}

QIcon EmployeeIcon()
{
    return Drawn([](QPainter &p) {
        p.drawEllipse(QPointF(16, 10), 5, 5);
        QPainterPath body;
        body.moveTo(6, 28);
        // The shoulders curve from (6,28) up towards y=16 and back down to (26,28), and are closed
        // along the bottom.
        body.cubicTo(6, 16, 26, 16, 26, 28);
        body.closeSubpath();
        p.drawPath(body);
    });
}

QIcon VehicleIcon()
{
    return Drawn([](QPainter &p) {
        QPainterPath car;
        // The body outline starts at the lower left and has a raised part between x=13 and x=22.
        // It is closed along y=22, which the wheels centred at y=23 overlap.
        car.moveTo(3, 22);
        car.lineTo(3, 16);
        car.lineTo(9, 15);
        car.lineTo(13, 9);
        car.lineTo(22, 9);
        car.lineTo(26, 15);
        car.lineTo(29, 16);
        car.lineTo(29, 22);
        car.closeSubpath();
        p.drawPath(car);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(9, 23), 3, 3);
        p.drawEllipse(QPointF(23, 23), 3, 3);
    });
}

QIcon PrintIcon()
{
    return Drawn([](QPainter &p) {
        // The paper sheets are white and the body keeps the light fill. The lower sheet is drawn
        // last, so it sits over the body.
        p.setBrush(Qt::white);
        p.drawRect(10, 4, 12, 9);
        p.setBrush(QColor(180, 205, 235));
        p.drawRoundedRect(4, 12, 24, 11, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(10, 19, 12, 9);
    });
}
