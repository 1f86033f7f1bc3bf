#pragma once
// Ctrl+Z in a text box first takes back that box's own typing: what was typed
// since it took the focus (what came before was stored and recorded as the
// focus left it). Once the box has nothing left to take back, the key
// reaches the main window's Undo. Ctrl+Y and Ctrl+Shift+Z likewise for Redo.
// Installed on the application.

#include <QObject>

namespace rm7b {

class Editor_Undo_Keys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rm7b
