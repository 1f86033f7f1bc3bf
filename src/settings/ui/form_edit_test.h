#pragma once
// The FM broadcast presets: a grid of 16 rows (preset number, frequency) with
// an editor laid over the frequency cell that was clicked.

#include "shell/child_window.h"

class QLineEdit;
class QTableWidget;

namespace rm7b {

class Form_Edit_Test : public Child_Window {
    Q_OBJECT
public:
    explicit Form_Edit_Test(App_Context& ctx);
    void load() override;
    void activated() override { loadGrid(); }
    void imageReplaced() override;
    void unloading() override;

    void loadGrid();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void openEditor();
    void commitEditor(int row);
    void editorChanged();
    void storeRow(int row);
    void storeAll();

    QTableWidget* m_grid;
    QLineEdit* m_edit;
    int m_editRow = -1;  // the row the editor was opened on, -1 when closed
};

}  // namespace rm7b
