#pragma once
// The channel table: a grid of the 128 channel records, edited in place by a
// text box or a drop-down laid over the current cell. The grid is only a view
// of records 1..128; every accepted edit goes into the image at once and the
// row is redrawn from its record.

#include <QString>

#include "shell/child_window.h"
#include "channels/channel_ops.h"
#include "channels/channel_rules.h"

class QAction;
class QComboBox;
class QMenu;
class QMouseEvent;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableWidget;

namespace rm7b {

class frm_chann : public Child_Window {
    Q_OBJECT
public:
    explicit frm_chann(App_Context& ctx);

    void load() override;
    void activated() override;
    void unloading() override;

    // Redraws grid row n (1..128) from record n.
    void Fill_Row(int n);
    void fillAllRows();
    // Opens the editor of the grid's current cell.
    void Show_Editor();
    // Stores a name still being typed in the current name cell.
    void storePendingName();

    // The cell of channel n, column col (1..128, 0..7).
    QString cellText(int n, int col) const;

    // --- the table as a spreadsheet ---
    // Runs a command of the context menu or the Edit menu on the selection;
    // an editor still open is committed first, as leaving its cell does.
    void runSheetCommand(Sheet_Command c);
    // The channels the selection touches; the current channel when nothing
    // is selected.
    Channel_Set selectedChannels() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCaptionText();
    void setColumnWidths();
    Row_Texts rowTexts(int n) const;
    void showRow(int n, const Row_Texts& row);
    void setCell(int n, int col, const QString& text);
    void placeOverCell(QWidget* editor, int n, int col);
    void hideEditor(QWidget* editor);
    void hideEditors();

    void leaveCell(int n, int col);
    void commitText(int n, int col);
    void enterPressed();
    void chosen(int position);
    void clearAll();
    void closeAll();
    bool textKey(class QKeyEvent* e);
    bool dropDownKey(class QKeyEvent* e);
    void textLostFocus();
    void remember(int n);

    QTableWidget* MSF_chann;
    QLineEdit* Text_Edit;
    QComboBox* Combo_edit;
    QPushButton* Command_Clear;
    QPushButton* Command_close;

    int Edit_Row = 1;   // channel of the cell being edited
    int Edit_Col = 1;   // its column

    // An editor was opened for the current cell since it became current.
    // Only such a cell is committed when it is left, so a cell made current
    // by Clear, by the arrow keys or before new data arrived never writes a
    // stale, empty editor into a channel nobody edited.
    bool m_opened = false;
    Record m_openedRecord{};  // that channel's record as the editor last knew it
    bool m_busy = false;      // a commit is running (a message box may take the focus)

    // --- the table as a spreadsheet ---
    void setUpSheet();
    void setSheetCaptions();
    bool sheetEvent(QObject* watched, QEvent* event);
    bool sheetKey(QObject* watched, QKeyEvent* e, bool overrideOnly);
    bool numberColumnMouse(QMouseEvent* e);
    bool extendingSelection() const;
    void typeIntoCell(QKeyEvent* e);
    void cancelEdit();
    void finishEditing();
    void copyRows();
    void pasteRows(int row, int col);
    bool rowPasteWaiting() const;
    void extendRows(int step);
    void selectRows(int first, int last, bool add);
    void showChange(const Rows_Change& change, int currentRow, int currentCol);
    void showSheetMenu(const QPoint& pos);

    QMenu* m_sheetMenu = nullptr;  // the grid's context menu
    std::vector<std::pair<Sheet_Command, QAction*>> m_sheetActions;
    int m_rowAnchor = 0;             // channel where a selection of whole rows started
    bool m_draggingRows = false;     // the mouse went down on a channel number and is held
    Qt::KeyboardModifiers m_pressModifiers;  // of the last mouse press on the grid
};

}  // namespace rm7b
