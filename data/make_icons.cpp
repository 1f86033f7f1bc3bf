// make_icons OUTDIR: the program's drawn icon as the hicolor theme's PNG sizes
// and an SVG, for the package:
//   OUTDIR/hicolor/NxN/apps/rm7b-cps.png, OUTDIR/hicolor/scalable/apps/rm7b-cps.svg

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "app/drawn_icons.h"

// Writes the drawn handheld-radio icon as package files. For each of eight sizes it paints the
// shared shape list onto a transparent square and saves a PNG under OUTDIR/hicolor/NxN/apps. It
// then writes the same shapes as SVG rectangles under scalable/apps. It exits with 2 on wrong
// arguments and with 1 at the first directory or file it cannot make.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QString dir = out + QStringLiteral("%1x%1/apps").arg(size);
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The painter lives in its own block, so it has ended before the image is saved.
            QPainter p(&img);
            // The shapes sit on a 32 x 32 grid, so size 16 scales by 0.5 and size 256 by 8.
            p.scale(size / 32.0, size / 32.0);
            rm7b::paintProgramIcon(p);
        }
        if (!QDir().mkpath(dir) || !img.save(dir + "/rm7b-cps.png", "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    QString dir = out + "scalable/apps";
    QFile svg(dir + "/rm7b-cps.svg");
    if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    QTextStream s(&svg);
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const auto& shape : rm7b::programIconShapes()) {
        const QRectF& r = shape.rect;
        s << "  <rect x=\"" << r.x() << "\" y=\"" << r.y() << "\" width=\"" << r.width() << "\" height=\""
          << r.height() << "\"";
        // A radius of 0 leaves a plain rectangle, as the display and key shapes have.
        if (shape.radius > 0) s << " rx=\"" << shape.radius << "\"";
        s << " fill=\"" << shape.color.name() << "\"/>\n";
    }
    s << "</svg>\n";
    return 0;
}
