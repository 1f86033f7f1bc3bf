#include "app/program_font.h"

#include <QApplication>
#include <QFont>

namespace rm7b {

void useProgramFont() {
    QFont font = QApplication::font();
    // A Chinese family whose Latin letters match: a second family for the
    // Latin texts cost start-up time and memory. Where it is not installed,
    // the system's choice stands.
    font.setFamilies({"WenQuanYi Micro Hei"});
    // Crisp, as on the system the program comes from; the light hinting
    // desktops usually ask for took a fifth of the start-up time.
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
}

}  // namespace rm7b
