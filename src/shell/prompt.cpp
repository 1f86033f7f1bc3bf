#include "shell/prompt.h"

#include <QMessageBox>

namespace rm7b {

void Message_Box_Prompt::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName("prompt");
    box.exec();
}

}  // namespace rm7b
