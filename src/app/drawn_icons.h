#pragma once
#include <QIcon>
#include <QString>

namespace rm7b {

// The program's images are drawn: they look the same on every system and
// cost nothing at start-up (an icon theme lookup costs milliseconds, reading
// the first image file loads every image format plug-in).

// The six tool bar images.
QIcon toolbarIcon(const QString& key);
// The program's own icon: a handheld radio.
QIcon programIcon();

}  // namespace rm7b
