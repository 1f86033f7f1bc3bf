/*
 * Wraps QFileDialog as the real file chooser. Opening uses the static dialog with no start folder.
 * Saving builds its own dialog so that a default suffix can be set.
 */
#include "shell/file_chooser.h"

#include <QFileDialog>

namespace rm7b {

QString Dialog_File_Chooser::openFileName(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString Dialog_File_Chooser::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                          const QString& suffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // An accepted dialog with no selected file also counts as a cancel, so callers only ever get a
    // path or an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace rm7b
