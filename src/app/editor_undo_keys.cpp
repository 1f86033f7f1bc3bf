#include "app/editor_undo_keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace rm7b {

namespace {

bool isUndoKey(const QKeyEvent* e) { return e->keyCombination() == (Qt::CTRL | Qt::Key_Z); }

bool isRedoKey(const QKeyEvent* e) {
    return e->keyCombination() == (Qt::CTRL | Qt::Key_Y) || e->keyCombination() == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

// The text box a key for `watched` edits: the box itself, or the text part
// of an editable drop-down list.
QLineEdit* textBox(QObject* watched) {
    if (auto* e = qobject_cast<QLineEdit*>(watched)) return e;
    if (auto* c = qobject_cast<QComboBox*>(watched)) return c->lineEdit();
    return nullptr;
}

// The box's own undo starts afresh: the text stays, with its cursor, and no
// signal tells the window of a change, for there is none.
void forgetTyping(QLineEdit* box) {
    if (!box->isUndoAvailable() && !box->isRedoAvailable()) return;
    const int cursor = box->cursorPosition();
    QSignalBlocker block(box);
    box->setText(box->text());
    box->setCursorPosition(cursor);
}

}  // namespace

bool Editor_Undo_Keys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from a message box or a list that dropped down is no new start.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (QLineEdit* box = textBox(watched)) forgetTyping(box);
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = isUndoKey(key), redo = isRedoKey(key);
    if (!undo && !redo) return false;
    QLineEdit* box = textBox(watched);
    if (!box || box->isReadOnly()) return false;
    // The box keeps the key while it has typing of its own to take back (or
    // to bring back, with a key it knows as Redo).
    if (undo && box->isUndoAvailable()) return false;
    if (redo && box->isRedoAvailable() && key->matches(QKeySequence::Redo)) return false;
    // Not overridden: the key goes to the main window's command.
    key->ignore();
    return true;
}

}  // namespace rm7b
