#include "shell/prompt.h"

#include <QAbstractButton>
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

bool Message_Box_Prompt::question(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                                  const QString& no) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName("prompt");
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace rm7b
