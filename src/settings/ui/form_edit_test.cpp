#include "settings/ui/form_edit_test.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/captions.h"
#include "image/record_map.h"
#include "settings/fm_rules.h"
#include "settings/settings_texts.h"

namespace rm7b {

namespace {
constexpr int Freq_Column = 1;

}  // namespace

Form_Edit_Test::Form_Edit_Test(App_Context& ctx) : Child_Window(ctx, Window_Id::Test) {
    m_grid = new QTableWidget(Fm_Preset_Count, 2, this);
    m_grid->setObjectName("MSF_chann");
    m_grid->verticalHeader()->hide();
    // Compact rows, so all 16 presets fit at the window's size.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < Fm_Preset_Count; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString::number(r) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(r, c, item);
        }
    m_grid->installEventFilter(this);

    m_edit = new QLineEdit(m_grid->viewport());
    m_edit->setObjectName("Text_Edit");
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->hide();
    m_edit->installEventFilter(this);

    connect(m_grid, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (column == Freq_Column) openEditor();
    });
    // Leaving a cell: the editor commits only to the cell it was opened on,
    // so moving over a preset with the arrow keys never empties it.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int, int, int prevRow, int prevColumn) {
        if (prevColumn == Freq_Column && prevRow == m_editRow) commitEditor(prevRow);
    });
    connect(m_edit, &QLineEdit::textChanged, this, &Form_Edit_Test::editorChanged);

    auto* buttons = buttonRow(this, {"Command_close", "Command_help"});
    connect(findChild<QPushButton*>("Command_close"), &QPushButton::clicked, this, &Child_Window::closeWindow);
    // Help opens the manual at this window (the registry connects it).

    auto* v = new QVBoxLayout(this);
    v->addWidget(m_grid, 1);
    v->addLayout(buttons);
}

void Form_Edit_Test::load() {
    applyCaptions(this, settings_texts::Fm, m_ctx.zh());
    QStringList titles;
    for (const auto& c : parseGridFormat(settings_texts::Fm_Header.pick(m_ctx.zh()))) titles << qs(c.title);
    m_grid->setHorizontalHeaderLabels(titles);
    m_grid->setAccessibleName(windowTitle());
    m_edit->setAccessibleName(titles.value(Freq_Column).simplified());
    QSize in = innerSize();
    int w = in.width() / 2, h = static_cast<int>(in.height() / 1.3);
    place(w, h, (in.width() - w) / 2, (in.height() - h) / 10);
    loadGrid();
}

void Form_Edit_Test::loadGrid() {
    for (int i = 0; i < Fm_Preset_Count; ++i)
        m_grid->item(i, Freq_Column)->setText(qs(fmCellText(m_ctx.state.Mem_Data(Rec::Fm_Presets, i))));
}

void Form_Edit_Test::imageReplaced() {
    // A preset being typed belongs to the image that was replaced: the editor
    // closes without storing it.
    if (m_editRow >= 0) {
        if (m_edit->hasFocus()) m_grid->setFocus();
        m_edit->hide();
        m_editRow = -1;
        QSignalBlocker block(m_edit);
        m_edit->clear();
    }
    loadGrid();
}

void Form_Edit_Test::openEditor() {
    int row = m_grid->currentRow();
    if (row < 0 || m_grid->currentColumn() != Freq_Column) return;
    QRect cell = m_grid->visualRect(m_grid->model()->index(row, Freq_Column));
    m_editRow = row;
    m_edit->setGeometry(cell);
    m_edit->setText(m_grid->item(row, Freq_Column)->text());
    m_edit->show();
    m_edit->setFocus();
    m_edit->selectAll();
}

void Form_Edit_Test::commitEditor(int row) {
    auto r = commitFmEditor(m_edit->text().toStdString());
    m_ctx.warn(r.message, this);
    m_grid->item(row, Freq_Column)->setText(qs(r.cellText));
    // Hidden with the focus, the editor would pass it on like a Tab, which
    // moves the grid's current cell once more.
    if (m_edit->hasFocus()) m_grid->setFocus();
    m_edit->hide();
    m_editRow = -1;
    {
        QSignalBlocker block(m_edit);
        m_edit->clear();
    }
    // Stored at once, so a closed window never loses a committed preset.
    storeRow(row);
}

void Form_Edit_Test::editorChanged() {
    if (m_editRow < 0) return;
    auto m = fmEditorChanged(m_edit->text().toStdString());
    if (!m) return;
    m_ctx.warn(m, this);
    {
        QSignalBlocker block(m_edit);
        m_edit->clear();
    }
    m_grid->item(m_editRow, Freq_Column)->setText(QString());
    storeRow(m_editRow);
}

void Form_Edit_Test::storeRow(int row) {
    storeFmPreset(m_ctx.state.Mem_Data, row, m_grid->item(row, Freq_Column)->text().toStdString());
    m_ctx.committed();
}

void Form_Edit_Test::storeAll() {
    for (int r = 0; r < Fm_Preset_Count; ++r) storeRow(r);
}

void Form_Edit_Test::unloading() {
    // A preset still being typed when the window closes is kept like one
    // whose cell was left.
    if (m_editRow >= 0) commitEditor(m_editRow);
}

bool Form_Edit_Test::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_grid && e->type() == QEvent::FocusOut) storeAll();
    if (e->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(e)->key();
        bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // The keyboard's way to click a frequency cell, and to leave it.
        if (watched == m_grid && (enter || key == Qt::Key_F2)) {
            openEditor();
            return true;
        }
        if (watched == m_edit && enter && m_editRow >= 0) {
            commitEditor(m_editRow);
            m_grid->setFocus();
            return true;
        }
    }
    return Child_Window::eventFilter(watched, e);
}

}  // namespace rm7b
