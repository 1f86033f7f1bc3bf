/*
 * Shows the channel table: a QTableWidget of 128 rows by eight columns, with one QLineEdit and one
 * QComboBox placed over the current cell as its only editors. Show_Editor opens the editor that
 * editorFor picks and remembers the channel's record. Leaving the cell, Enter, focus loss while
 * the write window is open, or choosing from the list commits the edit into the shared
 * Memory_Image through the channel rules, redraws the row and reports it with m_ctx.committed.
 * m_opened marks an editor whose edit is not yet committed, and m_busy keeps focus events raised
 * during a commit from committing again. The spreadsheet part turns mouse, keys and the context
 * menu into the channel operations, then redraws and reselects through showChange.
 */
#include "channels/ui/frm_chann.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "channels/channel_record.h"
#include "channels/channel_texts.h"
#include "files/channel_clipboard.h"
#include "image/tones.h"
#include "shell/app_context.h"
#include "shell/captions.h"

namespace rm7b {

namespace {

// toStdString gives UTF-8, the encoding the rules' character counting expects.
std::string str(const QString& s) { return s.toStdString(); }

// The widest texts a column shows, so it is drawn wide enough for them.
QStringList columnSamples(int col, bool chinese) {
    using namespace chann_texts;
    switch (col) {
    // Each list holds the widest texts the column can show; the name column's default is five wide
    // letters, the name length.
    case Col::Number: return {"128"};
    case Col::Rx:
    case Col::Tx: return {"888.88888"};
    case Col::Dec:
    // Some tone list entries and the off word, in the current language, so a tone column fits its
    // entries.
    case Col::Enc: return {qs(toneText(0)), qs(toneText(1)), qs(toneText(51)), qs(Tone_Off.pick(chinese))};
    case Col::Power: return {qs(Power_Low.pick(chinese)), qs(Power_High.pick(chinese))};
    case Col::Wide: return {qs(Narrow.pick(chinese)), qs(Wide.pick(chinese))};
    default: return {"WWWWW"};
    }
}

}  // namespace

frm_chann::frm_chann(App_Context& ctx)
    : Child_Window(ctx, Window_Id::Chann),
      MSF_chann(new QTableWidget(Channel_Count, Col::Count, this)),
      Text_Edit(new QLineEdit(MSF_chann->viewport())),
      Combo_edit(new QComboBox(MSF_chann->viewport())),
      Command_Clear(new QPushButton(this)),
      Command_close(new QPushButton(this)) {
    setWindowTitle(qs(chann_texts::Design_Caption));
    MSF_chann->setObjectName("MSF_chann");
    Text_Edit->setObjectName("Text_Edit");
    Combo_edit->setObjectName("Combo_edit");
    Command_Clear->setObjectName("Command_Clear");
    Command_close->setObjectName("Command_close");

    // Column 0 holds the channel numbers; the row header would repeat them.
    MSF_chann->verticalHeader()->hide();
    // Cells never edit in place: all editing goes through the two overlay editors.
    MSF_chann->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSF_chann->setSelectionMode(QAbstractItemView::SingleSelection);
    MSF_chann->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    MSF_chann->horizontalHeader()->setStretchLastSection(true);
    // Every cell gets an item up front, because setCell and cellText use item() without checking
    // it.
    for (int r = 0; r < Channel_Count; ++r)
        for (int c = 0; c < Col::Count; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            MSF_chann->setItem(r, c, item);
        }
    hideEditor(Text_Edit);
    hideEditor(Combo_edit);
    // A list dropping below the cell, not one covering the screen.
    Combo_edit->setStyleSheet("QComboBox { combobox-popup: 0; }");
    // Sixteen entries are visible at a time in the dropped-down tone list.
    Combo_edit->setMaxVisibleItems(16);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_Clear);
    buttons->addWidget(Command_close);
    auto* v = new QVBoxLayout(this);
    v->addWidget(MSF_chann);
    v->addLayout(buttons);

    // The cell being left is committed before anything else looks at the new one.
    connect(MSF_chann->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& previous) {
                // View rows are 0-based and channels 1-based, so the cell being left is committed
                // as channel row + 1.
                if (previous.isValid()) leaveCell(previous.row() + 1, previous.column());
            });
    connect(MSF_chann, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (!extendingSelection()) Show_Editor();  // Shift and Ctrl clicks only select
        m_ctx.state.Cur_Chann = row + 1;
        setCaptionText();
    });
    for (auto* bar : {MSF_chann->verticalScrollBar(), MSF_chann->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { hideEditor(Text_Edit); });
    // A column resized by hand or with the window keeps its editor over the cell.
    connect(MSF_chann->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // Only a visible editor is moved, to the current cell's new rectangle.
        const QRect cell = MSF_chann->visualRect(MSF_chann->currentIndex());
        for (QWidget* editor : {static_cast<QWidget*>(Text_Edit), static_cast<QWidget*>(Combo_edit)})
            if (editor->isVisible()) editor->setGeometry(cell);
    });
    connect(Text_Edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Pasted or dropped text obeys the same length limits as typed text.
        QString limited = qs(limitText(MSF_chann->currentColumn(), str(t)));
        // Text is replaced only when cutting changed it, so ordinary typing keeps its caret.
        if (limited != t) Text_Edit->setText(limited);
    });
    // activated fires only for a user's choice, not for the setCurrentIndex in Show_Editor, so
    // opening a drop-down stores nothing.
    connect(Combo_edit, &QComboBox::activated, this, &frm_chann::chosen);
    connect(Command_Clear, &QPushButton::clicked, this, &frm_chann::clearAll);
    connect(Command_close, &QPushButton::clicked, this, &frm_chann::closeAll);
    Text_Edit->installEventFilter(this);
    Combo_edit->installEventFilter(this);
    // Through these filters, sheetEvent sees keys and shortcuts before the editors and the grid
    // do.
    MSF_chann->installEventFilter(this);
    setUpSheet();
}

void frm_chann::load() {
    const bool zh = m_ctx.zh();
    QStringList titles;
    // parseGridFormat splits the header format into columns, and only their titles are shown,
    // without the alignment marks.
    for (const auto& c : parseGridFormat(chann_texts::Grid_Format.pick(zh))) titles << qs(c.title);
    MSF_chann->setHorizontalHeaderLabels(titles);
    MSF_chann->setAccessibleName(m_ctx.text(chann_texts::Grid_Name));
    applyCaptions(this, chann_texts::Captions, zh);
    setSheetCaptions();
    setColumnWidths();

    QWidget* main = m_ctx.mainWidget();
    QSize inner = innerSize();
    QSize outer = main ? main->size() : inner;
    // The window takes 1/1.2 of the main window's width and 1/1.3 of its height: 1200 by 780 gives
    // 1000 by 600. It is centred across and placed an eighth of the remaining height down.
    int w = static_cast<int>(outer.width() / 1.2), h = static_cast<int>(outer.height() / 1.3);
    place(w, h, (inner.width() - w) / 2, (inner.height() - h) / 8);

    hideEditors();
    // The numbers are written once here; showRow never touches column 0.
    for (int n = 1; n <= Channel_Count; ++n) MSF_chann->item(n - 1, Col::Number)->setText(QString::number(n));
    m_ctx.state.Cur_Chann = 1;
    fillAllRows();
    setCaptionText();
    m_ctx.pendingNameHook = [this] {
        // Run before the write window reads the image, so a name being typed goes to the radio
        // too.
        storePendingName();
        // The write window calls this as it opens: a frequency still being
        // typed goes to the radio too, whether or not the text box has seen
        // its focus leave (after a message box it may never have had it).
        textLostFocus();
    };
}

void frm_chann::activated() {
    // The image may have been replaced while the window was inactive, so every row is redrawn.
    fillAllRows();
    // The channel under an open editor was replaced meanwhile (read from the
    // radio, loaded from a file): the editor's text belongs to data that is
    // gone, so it is closed without storing.
    if (m_opened && m_ctx.state.Mem_Data.record(MSF_chann->currentRow() + 1) != m_openedRecord) {
        m_opened = false;
        hideEditors();
    }
}

// The hook is cleared so the write window no longer calls into this window.
void frm_chann::unloading() { m_ctx.pendingNameHook = nullptr; }

// --- drawing -----------------------------------------------------------------

void frm_chann::Fill_Row(int n) { showRow(n, rm7b::Fill_Row(m_ctx.state.Mem_Data, n, m_ctx.zh())); }

void frm_chann::fillAllRows() {
    for (int n = 1; n <= Channel_Count; ++n) Fill_Row(n);
}

void frm_chann::showRow(int n, const Row_Texts& row) {
    // Drawing starts at the RX column, leaving the number column as load wrote it.
    for (int c = Col::Rx; c < Col::Count; ++c) setCell(n, c, qs(row[c]));
}

void frm_chann::setCell(int n, int col, const QString& text) { MSF_chann->item(n - 1, col)->setText(text); }

QString frm_chann::cellText(int n, int col) const { return MSF_chann->item(n - 1, col)->text(); }

Row_Texts frm_chann::rowTexts(int n) const {
    Row_Texts row;
    for (int c = 0; c < Col::Count; ++c) row[c] = str(cellText(n, c));
    return row;
}

void frm_chann::setCaptionText() { setWindowTitle(qs(captionText(m_ctx.state.Cur_Chann, m_ctx.zh()))); }

void frm_chann::setColumnWidths() {
    const QFontMetrics cells(MSF_chann->font());
    const QFontMetrics header(MSF_chann->horizontalHeader()->font());
    constexpr int padding = 18;
    for (int c = 0; c < Col::Count; ++c) {
        // Each column is as wide as its header or its widest sample, whichever is wider, plus the
        // padding.
        int w = header.horizontalAdvance(MSF_chann->horizontalHeaderItem(c)->text());
        for (const auto& s : columnSamples(c, m_ctx.zh())) w = std::max(w, cells.horizontalAdvance(s));
        MSF_chann->setColumnWidth(c, w + padding);
    }
}

// --- editors -----------------------------------------------------------------

void frm_chann::placeOverCell(QWidget* editor, int n, int col) {
    // visualRect is in viewport coordinates, the editors' own parent.
    editor->setGeometry(MSF_chann->visualRect(MSF_chann->model()->index(n - 1, col)));
    // A screen reader announces the editor by its column's title.
    editor->setAccessibleName(MSF_chann->horizontalHeaderItem(col)->text().trimmed());
}

void frm_chann::hideEditor(QWidget* editor) {
    // A focused editor hands the focus to the grid first: hidden with the
    // focus, it would pass it on like a Tab, which moves the current cell.
    if (editor->hasFocus()) MSF_chann->setFocus();
    editor->hide();
}

void frm_chann::hideEditors() {
    hideEditor(Text_Edit);
    Text_Edit->clear();
    hideEditor(Combo_edit);
    Combo_edit->clear();
}

// This snapshot lets activated tell whether the open cell's data was replaced meanwhile.
void frm_chann::remember(int n) { m_openedRecord = m_ctx.state.Mem_Data.record(n); }

void frm_chann::Show_Editor() {
    const QModelIndex cur = MSF_chann->currentIndex();
    if (!cur.isValid()) return;
    // Edit_Row and Edit_Col hold the channel and column of the editor being opened.
    Edit_Row = cur.row() + 1;
    Edit_Col = cur.column();
    const QString text = cellText(Edit_Row, Edit_Col);
    switch (editorFor(Edit_Col, rowTexts(Edit_Row))) {
    case Editor::Text:
        hideEditor(Combo_edit);
        placeOverCell(Text_Edit, Edit_Row, Edit_Col);
        Text_Edit->setText(text);
        Text_Edit->selectAll();  // typing replaces the cell's text
        Text_Edit->show();
        Text_Edit->setFocus();
        break;
    case Editor::Drop_Down: {
        hideEditor(Text_Edit);
        placeOverCell(Combo_edit, Edit_Row, Edit_Col);
        Combo_edit->clear();
        for (const auto& item : dropDownItems(Edit_Col, m_ctx.zh())) Combo_edit->addItem(qs(item));
        // Tone cells hold the list entry with its blanks, the list holds it without.
        Combo_edit->setCurrentIndex(dropDownPosition(Edit_Col, str(text), m_ctx.zh()));
        Combo_edit->show();
        Combo_edit->setFocus();
        break;
    }
    case Editor::None:
        // A cell without an editor closes both editors, and no edit is open afterwards.
        m_opened = false;
        hideEditors();
        return;
    }
    m_opened = true;
    remember(Edit_Row);
}

void frm_chann::leaveCell(int n, int col) {
    // With nothing open the editors are just hidden. A list choice needs no commit here, since
    // chosen stored it already.
    if (!m_opened) {
        hideEditors();
        return;
    }
    m_opened = false;
    // Hiding the focused text box moves focus, and m_busy keeps that focus loss from committing
    // through textLostFocus.
    m_busy = true;
    Edit_Row = n;
    Edit_Col = col;
    m_ctx.state.Cur_Chann = n;
    hideEditor(Text_Edit);
    switch (col) {
    case Col::Rx:
    case Col::Tx: commitText(n, col); break;
    case Col::Dec:
    case Col::Enc:
    case Col::Power:
    // Only the cell text is updated, since the record was written in chosen.
    case Col::Wide: setCell(n, col, Combo_edit->currentText()); break;
    case Col::Name:
        setCell(n, col, Text_Edit->text());
        Commit_Name(m_ctx.state.Mem_Data, n, str(Text_Edit->text()));
        // Redrawing from the record shows the name as stored: upper case, unknown characters as
        // blanks, cut to five.
        Fill_Row(n);
        break;
    default: break;
    }
    hideEditors();
    m_busy = false;
    // Reported after every column, even one where nothing was stored.
    m_ctx.committed();
}

void frm_chann::commitText(int n, int col) {
    const std::string typed = str(Text_Edit->text());
    Commit_Result r = col == Col::Rx ? Commit_RX(m_ctx.state, n, typed) : Commit_TX(m_ctx.state, n, typed);
    // The snapshot is taken after the commit, so activated compares against the data just written.
    remember(n);
    // The text box takes what the commit leaves: the reset text after a band warning, or the
    // resolved frequency after an offset entry.
    Text_Edit->setText(qs(r.editor));
    showRow(n, r.row);
    m_ctx.committed();
    // The texts are in place first: the message box takes the focus, and a
    // commit on focus loss then finds nothing new to store.
    const bool busy = m_busy;
    m_busy = true;
    m_ctx.warn(r.message, this);
    // The caller's m_busy is restored, so a commit inside leaveCell or enterPressed stays guarded
    // until that caller ends.
    m_busy = busy;
}

void frm_chann::storePendingName() {
    const QModelIndex cur = MSF_chann->currentIndex();
    // This acts only while the name column has an edit open.
    if (!m_opened || !cur.isValid() || cur.column() != Col::Name) return;
    const int n = cur.row() + 1;
    setCell(n, Col::Name, Text_Edit->text());
    Commit_Name(m_ctx.state.Mem_Data, n, str(Text_Edit->text()));
    Fill_Row(n);
    // The snapshot is refreshed so activated does not take the committed name for replaced data.
    remember(n);
    m_ctx.committed();
}

void frm_chann::enterPressed() {
    const QModelIndex cur = MSF_chann->currentIndex();
    if (!cur.isValid()) return;
    const int n = cur.row() + 1, col = cur.column();
    m_busy = true;
    if (col == Col::Rx) {
        commitText(n, col);
    } else if (col == Col::Tx) {
        commitText(n, col);
        // After a TX commit the text box takes the TX as drawn from the record.
        Text_Edit->setText(cellText(n, col));
    } else if (col == Col::Name) {
        storePendingName();
    }
    m_busy = false;
    // The target is computed from the row as drawn after the commit, so a refused or blank entry
    // leads where enterTarget says.
    const Cell to = enterTarget(n, col, rowTexts(n));
    MSF_chann->setCurrentCell(to.row - 1, to.col);
    // The editor of the target cell opens at once, or both editors close when it has none.
    Show_Editor();
}

void frm_chann::chosen(int position) {
    const QModelIndex cur = MSF_chann->currentIndex();
    // -1 means no entry was chosen, and nothing is stored.
    if (!cur.isValid() || position < 0) return;
    Edit_Row = cur.row() + 1;
    Edit_Col = cur.column();
    // The choice goes into the record at once; the cell text is updated only when the cell is
    // left.
    storeSelection(m_ctx.state.Mem_Data, Edit_Row, Edit_Col, position);
    remember(Edit_Row);
    m_ctx.committed();
}

void frm_chann::textLostFocus() {
    // Only while the write window is open: an entry still being typed then
    // goes to the radio with the write. A name is not committed here.
    if (m_busy || !m_opened || !Text_Edit->isVisible() || !m_ctx.windows.isOpen(Window_Id::Write)) return;
    const QModelIndex cur = MSF_chann->currentIndex();
    if (!cur.isValid()) return;
    m_busy = true;
    Edit_Row = cur.row() + 1;
    Edit_Col = cur.column();
    m_ctx.state.Cur_Chann = Edit_Row;
    if (Edit_Col == Col::Rx || Edit_Col == Col::Tx) commitText(Edit_Row, Edit_Col);
    // Only the text box is hidden, and m_opened was not cleared here.
    hideEditor(Text_Edit);
    m_busy = false;
}

void frm_chann::clearAll() {
    // The table is emptied without asking, and any open edit is dropped rather than stored.
    clearChannels(m_ctx.state.Mem_Data);
    fillAllRows();
    m_opened = false;
    hideEditors();
    m_ctx.committed();
}

void frm_chann::closeAll() {
    // The two related windows are unloaded before this one closes.
    m_ctx.windows.unload(Window_Id::SaveChann);
    m_ctx.windows.unload(Window_Id::OpenChann);
    closeWindow();
}

// --- keys ----------------------------------------------------------------------

bool frm_chann::textKey(QKeyEvent* e) {
    Key key;
    if (e->key() == Qt::Key_Backspace) key = Key::Backspace;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) key = Key::Enter;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint()) key = Key::Character;
    else return false;  // caret movement, Delete, shortcuts
    // A typed character replaces the selection, so the selection does not count.
    QString text = Text_Edit->text();
    if (key == Key::Character && Text_Edit->hasSelectedText())
        text.remove(Text_Edit->selectionStart(), Text_Edit->selectedText().size());
    // A refused key is consumed, so the text box never sees it.
    if (!keyAccepted(MSF_chann->currentColumn(), str(text), key)) return true;
    // Backspace and accepted characters go on to the QLineEdit; only Enter is handled here.
    if (key != Key::Enter) return false;
    enterPressed();
    return true;
}

bool frm_chann::dropDownKey(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterPressed(); return true;
    case Qt::Key_Space:
    case Qt::Key_F4: return false;  // opens the list
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Up or Alt+Down goes to the combo box, which opens its list.
        if (e->modifiers() & Qt::AltModifier) return false;
        [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // These keys are consumed so they cannot step through the choices without the list being
        // open.
        return true;
    default:
        // Typing cannot change the choice: only choosing from the list does.
        return !e->text().isEmpty() && e->text().at(0).isPrint();
    }
}

bool frm_chann::eventFilter(QObject* watched, QEvent* event) {
    if (sheetEvent(watched, event)) return true;
    const auto type = event->type();
    if (watched == Text_Edit) {
        if (type == QEvent::KeyPress) return textKey(static_cast<QKeyEvent*>(event));
        if (type == QEvent::FocusOut) textLostFocus();
    } else if (watched == Combo_edit) {
        if (type == QEvent::KeyPress) return dropDownKey(static_cast<QKeyEvent*>(event));
        // The wheel is consumed so scrolling over the list cannot change the choice.
        if (type == QEvent::Wheel) return true;
    } else if (watched == MSF_chann && type == QEvent::KeyPress) {
        // Enter or F2 on the grid opens the current cell's editor, as a click does.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) {
            Show_Editor();
            // Cur_Chann and the caption follow the current row, as after a click.
            m_ctx.state.Cur_Chann = MSF_chann->currentRow() + 1;
            setCaptionText();
            return true;
        }
    }
    // Events not handled here take the base window's filtering.
    return Child_Window::eventFilter(watched, event);
}

// --- the table as a spreadsheet ------------------------------------------------

void frm_chann::setUpSheet() {
    // Rows and ranges of cells can be selected; the current cell is still
    // the one whose editor opens.
    MSF_chann->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MSF_chann->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSF_chann, &QWidget::customContextMenuRequested, this, &frm_chann::showSheetMenu);
    // Mouse events on the viewport go to numberColumnMouse through sheetEvent.
    MSF_chann->viewport()->installEventFilter(this);

    m_sheetMenu = new QMenu(this);
    m_sheetMenu->setObjectName("Sheet_Menu");
    for (const auto& e : sheetEntries()) {
        if (e.separatorBefore) m_sheetMenu->addSeparator();
        // The caption is set later in setSheetCaptions, which load runs again with the current
        // language.
        auto* a = m_sheetMenu->addAction(QString());
        a->setObjectName(qs(e.caption->control));
        if (!e.keys.empty()) {
            // Shown in the menu; the keys themselves reach the grid and its editors.
            a->setShortcut(QKeySequence(qs(e.keys), QKeySequence::PortableText));
            // With a widget context, the action fires only while the menu itself has focus, so
            // sheetKey dispatches the keys elsewhere and a command never runs twice.
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        const Sheet_Command c = e.command;
        connect(a, &QAction::triggered, this, [this, c] { runSheetCommand(c); });
        // The command and its action are kept as a pair so setSheetCaptions can relabel each one.
        m_sheetActions.emplace_back(c, a);
    }
}

void frm_chann::setSheetCaptions() {
    for (const auto& e : sheetEntries())
        for (auto& [c, a] : m_sheetActions)
            if (c == e.command) a->setText(m_ctx.text(*e.caption));
    m_sheetMenu->setAccessibleName(m_ctx.text(chann_texts::Sheet_Menu));
}

void frm_chann::showSheetMenu(const QPoint& pos) {
    // The right click made its cell current, as a left click does.
    if (MSF_chann->currentIndex().isValid()) {
        m_ctx.state.Cur_Chann = MSF_chann->currentRow() + 1;
        setCaptionText();
    }
    // The menu pops up at the click point, mapped from viewport to screen coordinates.
    m_sheetMenu->popup(MSF_chann->viewport()->mapToGlobal(pos));
}

Channel_Set frm_chann::selectedChannels() const {
    Channel_Set rows;
    // selectedIndexes holds one index per cell, so a whole row adds its number eight times;
    // sortedChannels then drops the repeats.
    for (const QModelIndex& i : MSF_chann->selectionModel()->selectedIndexes()) rows.push_back(i.row() + 1);
    // With no selection, the current cell's row is the one operated on.
    if (rows.empty() && MSF_chann->currentIndex().isValid()) rows.push_back(MSF_chann->currentRow() + 1);
    return sortedChannels(rows);
}

bool frm_chann::extendingSelection() const {
    // The modifiers come from the last mouse press on the viewport, which numberColumnMouse
    // records before cellClicked arrives.
    return m_pressModifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

void frm_chann::selectRows(int first, int last, bool add) {
    if (first > last) std::swap(first, last);
    // The range spans all columns, so whole rows are selected.
    const QItemSelection rows(MSF_chann->model()->index(first - 1, 0), MSF_chann->model()->index(last - 1, Col::Count - 1));
    MSF_chann->selectionModel()->select(rows, (add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
                                                  QItemSelectionModel::Rows);
}

bool frm_chann::numberColumnMouse(QMouseEvent* e) {
    const QModelIndex at = MSF_chann->indexAt(e->position().toPoint());
    if (e->type() == QEvent::MouseButtonRelease) {
        const bool was = m_draggingRows;
        m_draggingRows = false;
        // A release is consumed only when it ends a row drag.
        return was;
    }
    if (e->type() == QEvent::MouseMove) {
        if (!m_draggingRows || !(e->buttons() & Qt::LeftButton) || !at.isValid()) return m_draggingRows;
        // NoUpdate moves the current index without touching the selection that selectRows sets
        // next.
        MSF_chann->selectionModel()->setCurrentIndex(MSF_chann->model()->index(at.row(), Col::Number),
                                                     QItemSelectionModel::NoUpdate);
        // Dragging selects from the anchor row to the row under the mouse, replacing the
        // selection.
        selectRows(m_rowAnchor, at.row() + 1, false);
        return true;
    }
    // Recorded for every press, including presses outside the number column, for
    // extendingSelection.
    m_pressModifiers = e->modifiers();
    // Any other press goes on to the view.
    if (e->button() != Qt::LeftButton || !at.isValid() || at.column() != Col::Number) return false;
    // A click on the channel number selects its whole row; Shift extends the
    // rows from where the last such click was, Ctrl adds or takes one away.
    const int n = at.row() + 1;
    MSF_chann->setFocus(Qt::MouseFocusReason);
    MSF_chann->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    const bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier;
    // An anchor of 0 means none yet. With anchor 5, Shift-clicking 9 selects rows 5..9, added to
    // the selection when Ctrl is held too.
    if (shift && m_rowAnchor) {
        selectRows(m_rowAnchor, n, ctrl);
    } else if (ctrl) {
        const QItemSelection row(MSF_chann->model()->index(n - 1, 0), MSF_chann->model()->index(n - 1, Col::Count - 1));
        MSF_chann->selectionModel()->select(row, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        m_rowAnchor = n;
    } else {
        selectRows(n, n, false);
        m_rowAnchor = n;
    }
    // Only a plain click starts a row drag.
    m_draggingRows = !shift && !ctrl;
    m_ctx.state.Cur_Chann = n;
    setCaptionText();
    return true;
}

void frm_chann::extendRows(int step) {
    const int from = MSF_chann->currentRow() + 1;
    // The step is clamped, so Shift+Up in row 1 stays at row 1.
    const int to = std::clamp(from + step, 1, Channel_Count);
    // Without an anchor, the row being left becomes the anchor.
    if (!m_rowAnchor) m_rowAnchor = from;
    MSF_chann->selectionModel()->setCurrentIndex(MSF_chann->model()->index(to - 1, Col::Number),
                                                 QItemSelectionModel::NoUpdate);
    MSF_chann->scrollTo(MSF_chann->currentIndex());
    selectRows(m_rowAnchor, to, false);
    m_ctx.state.Cur_Chann = to;
    setCaptionText();
}

bool frm_chann::rowPasteWaiting() const {
    // Text of one line goes into the open text box; rows (several lines,
    // cells between tabs, or the program's own records) replace channels.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return false;
    // The program's own records always count as rows.
    if (mime->hasFormat(qs(Records_Mime_Type))) return true;
    QString t = mime->text();
    while (t.endsWith('\n') || t.endsWith('\r')) t.chop(1);
    return t.contains('\n') || t.contains('\r') || t.contains('\t');
}

bool frm_chann::sheetKey(QObject* watched, QKeyEvent* e, bool overrideOnly) {
    const bool onText = watched == Text_Edit, onGrid = watched == MSF_chann;
    // Escape in an editor cancels the edit; on the grid it goes to the view.
    if (e->key() == Qt::Key_Escape && !onGrid) {
        // Accepting the ShortcutOverride claims the key from window shortcuts, so it comes back as
        // a KeyPress with overrideOnly false.
        if (overrideOnly) return e->accept(), true;
        cancelEdit();
        return true;
    }
    // The keypad modifier is dropped, so keypad keys match the same sequences as the main keys.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(e->key())));
    for (const auto& entry : sheetEntries()) {
        if (entry.keys.empty() || QKeySequence(qs(entry.keys), QKeySequence::PortableText) != pressed) continue;
        // The text box keeps its own editing keys: copy, cut, delete, and
        // paste of a single line.
        const Sheet_Command c = entry.command;
        if (onText && c != Sheet_Command::Insert && c != Sheet_Command::Move_Up && c != Sheet_Command::Move_Down &&
            !(c == Sheet_Command::Paste && rowPasteWaiting()))
            return false;
        if (overrideOnly) return e->accept(), true;
        runSheetCommand(c);
        return true;
    }
    // Only the grid handles the keys below, and only on the real KeyPress.
    if (!onGrid || overrideOnly) return false;
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && mods == Qt::ShiftModifier &&
        MSF_chann->currentColumn() == Col::Number) {
        // Shift+Up or Shift+Down in the number column extends the selected rows, as Shift-clicking
        // numbers does.
        extendRows(e->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    // Typing on the current cell opens its editor with what was typed, as a
    // spreadsheet does; the view's own search never jumps to another row.
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !e->text().isEmpty() &&
        e->text().at(0).isPrint()) {
        typeIntoCell(e);
        return true;
    }
    return false;
}

bool frm_chann::sheetEvent(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Only mouse events are taken from the viewport.
    if (watched == MSF_chann->viewport()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
            type == QEvent::MouseButtonRelease)
            return numberColumnMouse(static_cast<QMouseEvent*>(event));
        return false;
    }
    if (watched != MSF_chann && watched != Text_Edit && watched != Combo_edit) return false;
    // Menu keys are claimed during ShortcutOverride and run on the KeyPress that follows.
    if (type == QEvent::ShortcutOverride) return sheetKey(watched, static_cast<QKeyEvent*>(event), true);
    if (type == QEvent::KeyPress) return sheetKey(watched, static_cast<QKeyEvent*>(event), false);
    return false;
}

void frm_chann::typeIntoCell(QKeyEvent* e) {
    const QModelIndex cur = MSF_chann->currentIndex();
    if (!cur.isValid()) return;
    // Keys reaching the grid while the text box is open go on into it.
    if (!(m_opened && Text_Edit->isVisible())) Show_Editor();
    m_ctx.state.Cur_Chann = cur.row() + 1;
    setCaptionText();
    // A drop-down takes no typed text, and the number column has no editor.
    if (!Text_Edit->isVisible()) return;
    // A copy of the key is sent, since the original event is still being dispatched to the grid.
    QKeyEvent typed(QEvent::KeyPress, e->key(), e->modifiers(), e->text());
    QApplication::sendEvent(Text_Edit, &typed);
}

void frm_chann::cancelEdit() {
    // The cell still shows what its record holds: closing without a commit
    // leaves it so.
    m_opened = false;
    hideEditors();
    MSF_chann->setFocus();
}

void frm_chann::finishEditing() {
    const QModelIndex cur = MSF_chann->currentIndex();
    // An open edit is committed as if its cell were left.
    if (m_opened && cur.isValid()) leaveCell(cur.row() + 1, cur.column());
    else hideEditors();
}

void frm_chann::copyRows() {
    // copyChannels produces both a text form and the records form of the selected channels.
    const Channel_Clip clip = copyChannels(m_ctx.state.Mem_Data, selectedChannels());
    auto* mime = new QMimeData;
    mime->setText(qs(clip.text));
    // The records go under their own MIME type, and the text goes alongside as plain text.
    mime->setData(qs(Records_Mime_Type), QByteArray(clip.records.data(), static_cast<qsizetype>(clip.records.size())));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void frm_chann::pasteRows(int row, int col) {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return;
    // Records are passed only when the clipboard holds the program's own format; otherwise
    // pasteChannels works from the text.
    std::optional<std::string> records;
    if (mime->hasFormat(qs(Records_Mime_Type))) {
        const QByteArray b = mime->data(qs(Records_Mime_Type));
        records = std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
    const Paste_Outcome out = pasteChannels(m_ctx.state.Mem_Data, row, records, str(mime->text()), m_ctx.zh());
    showChange(out.change, row, col);
    // A message from the paste is shown after the table is redrawn.
    if (!out.message.empty()) m_ctx.warnText(qs(out.message), Title::Prompt, this);
}

void frm_chann::showChange(const Rows_Change& change, int currentRow, int currentCol) {
    // Operations can move many records, so the whole table is redrawn.
    if (change.changed) fillAllRows();
    if (!change.rows.empty()) {
        // The current cell is placed first, without touching the selection set just below.
        MSF_chann->selectionModel()->setCurrentIndex(MSF_chann->model()->index(currentRow - 1, currentCol),
                                                     QItemSelectionModel::NoUpdate);
        // One selection of runs of neighbouring rows, not a change per row.
        QItemSelection rows;
        for (std::size_t i = 0; i < change.rows.size();) {
            std::size_t j = i;
            while (j + 1 < change.rows.size() && change.rows[j + 1] == change.rows[j] + 1) ++j;
            rows.select(MSF_chann->model()->index(change.rows[i] - 1, 0),
                        MSF_chann->model()->index(change.rows[j] - 1, Col::Count - 1));
            i = j + 1;
        }
        MSF_chann->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The first operated row becomes the anchor for a following Shift extension.
        m_rowAnchor = change.rows.front();
        MSF_chann->scrollTo(MSF_chann->currentIndex());
    }
    m_ctx.state.Cur_Chann = currentRow;
    setCaptionText();
    // Only a change to the image is reported.
    if (change.changed) m_ctx.committed();
}

void frm_chann::runSheetCommand(Sheet_Command c) {
    // Any open edit is committed first, so the command works on stored data.
    finishEditing();
    MSF_chann->setFocus();
    const QModelIndex cur = MSF_chann->currentIndex();
    // Without a current cell, the command works from channel 1 in the number column.
    const int row = cur.isValid() ? cur.row() + 1 : 1, col = cur.isValid() ? cur.column() : Col::Number;
    Memory_Image& img = m_ctx.state.Mem_Data;
    const Channel_Set rows = selectedChannels();
    switch (c) {
    case Sheet_Command::Copy: copyRows(); break;
    case Sheet_Command::Cut:
        copyRows();
        showChange(emptyChannels(img, rows), row, col);
        break;
    case Sheet_Command::Paste: pasteRows(row, col); break;
    case Sheet_Command::Delete: showChange(emptyChannels(img, rows), row, col); break;
    case Sheet_Command::Insert:
        // The question is asked only when channel 128 is in use; declining does nothing.
        if (insertDropsLast(img) && !m_ctx.ask(chann_texts::Insert_Drops_Last, this)) return;
        showChange(insertBlankChannel(img, row), row, col);
        break;
    case Sheet_Command::Remove: {
        const Rows_Change change = removeChannels(img, rows);
        // After a removal the current cell goes to the first row the operation reports.
        showChange(change, change.rows.empty() ? row : change.rows.front(), col);
        break;
    }
    case Sheet_Command::Move_Up:
    case Sheet_Command::Move_Down: {
        const int step = c == Sheet_Command::Move_Up ? -1 : 1;
        const Rows_Change change = moveChannels(img, rows, step);
        // binary_search works because selectedChannels returns sorted channels. With rows {4, 5}
        // and the current cell on 5, Move Up carries it to 4.
        const bool carried = change.changed && std::binary_search(rows.begin(), rows.end(), row);
        showChange(change, carried ? row + step : row, col);
        break;
    }
    case Sheet_Command::Sort_Rx:
    case Sheet_Command::Sort_Name:
        showChange(sortChannels(img, rows, c == Sheet_Command::Sort_Rx ? Sort_Key::Rx : Sort_Key::Name), row, col);
        break;
    }
}

}  // namespace rm7b
