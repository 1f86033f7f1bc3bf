#pragma once
#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace rm7b {

// The program's images are drawn: they look the same on every system and
// cost nothing at start-up (an icon theme lookup costs milliseconds, reading
// the first image file loads every image format plug-in).

// The six tool bar images.
QIcon toolbarIcon(const QString& key);
// The program's own icon: a handheld radio.
QIcon programIcon();

// The same icon as rounded rectangles on a 32 x 32 grid, drawn in order: the
// package's PNG and SVG icons are made from these (no Widgets needed).
struct Icon_Shape {
    QRectF rect;
    qreal radius;
    QColor color;
};
std::vector<Icon_Shape> programIconShapes();
// Paints the shapes; scale the painter to draw at another size.
void paintProgramIcon(QPainter& p);

}  // namespace rm7b
