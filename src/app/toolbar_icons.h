#pragma once
#include <QIcon>
#include <QString>

namespace rm7b {

// The six tool bar images, drawn: they look the same on every system and
// cost nothing at start-up (an icon theme lookup costs milliseconds).
QIcon toolbarIcon(const QString& key);

}  // namespace rm7b
