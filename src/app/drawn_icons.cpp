/*
 * Draws the program's images in code rather than loading them. toolbarIcon paints one 24 x 24
 * pixmap per key. programIconShapes lists the handheld radio as coloured, optionally rounded
 * rectangles on a 32 x 32 grid. paintProgramIcon paints that list in order, and programIcon
 * renders it at 32 pixels. The package icon tool reuses the same list for its PNG and SVG files.
 */
#include "app/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rm7b {

namespace {
// Tool bar pixmaps are 24 x 24; the program icon is drawn at 32.
constexpr int Size = 24;

// A filled disc with a white arrow: pointing down, the head reaches y 18 with the shaft above it;
// pointing up, the head reaches y 6 with the shaft below it.
void arrow(QPainter& p, bool down, QColor c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setBrush(Qt::white);
    QPolygonF head = down ? QPolygonF({{6, 11}, {18, 11}, {12, 18}}) : QPolygonF({{6, 13}, {18, 13}, {12, 6}});
    p.drawPolygon(head);
    p.drawRect(down ? QRectF(10, 6, 4, 6) : QRectF(10, 12, 4, 6));
}
}  // namespace

QIcon toolbarIcon(const QString& key) {
    QPixmap pm(Size, Size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(50, 60, 80);
    if (key == "open") {
        p.setPen(QPen(QColor(150, 100, 20), 1));
        p.setBrush(QColor(240, 190, 80));
        p.drawRect(QRectF(2.5, 6.5, 17, 13));
        p.setBrush(QColor(250, 215, 120));
        p.drawPolygon(QPolygonF({{5.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}}));
    } else if (key == "save") {
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(70, 110, 180));
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 3.5, 9, 6));
        p.setBrush(QColor(220, 225, 235));
        p.drawRect(QRectF(6.5, 13.5, 11, 7));
    } else if (key == "edit_chann") {
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        // Lines at y 8, 12 and 16 split the sheet into rows, and the vertical line marks off a
        // first column.
        for (int y = 8; y < 20; y += 4) p.drawLine(QPointF(4, y + 0.5), QPointF(20, y + 0.5));
        p.drawLine(QPointF(9.5, 4), QPointF(9.5, 20));
    } else if (key == "read") {
        arrow(p, true, QColor(40, 140, 60));
    } else if (key == "write") {
        arrow(p, false, QColor(200, 110, 30));
    } else {  // "Exit"
        p.setPen(QPen(QColor(190, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    }
    return QIcon(pm);
}

std::vector<Icon_Shape> programIconShapes() {
    const QColor body(40, 45, 55), display(170, 220, 170), key(200, 205, 215);
    // Order matters, because later shapes are painted over earlier ones: the display and the keys
    // land on top of the body.
    std::vector<Icon_Shape> shapes{
        {QRectF(19, 1, 3, 10), 1.5, body},  // antenna
        {QRectF(8, 8, 16, 23), 3, body},    // body
        {QRectF(11, 11, 10, 6), 0, display},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) shapes.push_back({QRectF(11 + col * 3.5, 20 + row * 3.5, 2.5, 2.5), 0, key});
    return shapes;
}

void paintProgramIcon(QPainter& p) {
    // Antialiasing is set here, so callers that scale the painter get smooth edges too.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const auto& s : programIconShapes()) {
        p.setBrush(s.color);
        if (s.radius > 0) p.drawRoundedRect(s.rect, s.radius, s.radius);
        else p.drawRect(s.rect);
    }
}

QIcon programIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintProgramIcon(p);
    return QIcon(pm);
}

}  // namespace rm7b
