#include "shell/prompt.h"

#include <QMessageBox>

namespace rm7b {

void Message_Box_Prompt::warning(QWidget* parent, const QString& title, const QString& text,
                                 const QString& detail) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName("prompt");
    // The detail is what the user acts on, so it shows at once under the
    // message rather than behind a "Show Details" button.
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}

}  // namespace rm7b
