/*
 * Shows the backups found in backupFolder() in a table and can load one as the image or open the
 * folder in a file manager. load sets the captions, size and place of the window, then fillList;
 * fillList reads the folder again every time it runs, and also when the window is activated. Row r
 * of the table is m_entries[r] whenever there are entries. When there are none, a single
 * unselectable row says so and Open stays disabled. openChosen replaces the image through
 * loadChannFile and hands the earlier snapshot on, so the change can be undone.
 */
#include "files/ui/backups_window.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <system_error>

#include "files/backup_texts.h"
#include "files/chann_file.h"
#include "files/file_texts.h"
#include "files/qt/backup_folder.h"
#include "shell/app_context.h"
#include "shell/captions.h"

namespace rm7b {

namespace {

QString pathText(const std::filesystem::path& p) { return QString::fromStdU16String(p.u16string()); }

}  // namespace

// A single static shared by every window, whose default opens URLs through QDesktopServices;
// assigning to the returned reference changes it for all callers.
std::function<bool(const QUrl&)>& Form_backups::folderOpener() {
    static std::function<bool(const QUrl&)> open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return open;
}

Form_backups::Form_backups(App_Context& ctx) : Child_Window(ctx, Window_Id::Backups) {
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName("Label_folder");
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The column count comes from the Columns table, so header titles and cells stay in step with
    // it.
    m_list = new QTableWidget(0, static_cast<int>(std::size(backup_texts::Columns)), this);
    m_list->setObjectName("List_backups");
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setTabKeyNavigation(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(m_folderLabel);
    v->addWidget(m_list, 1);
    v->addLayout(buttonRow(this, {"Command_open", "Command_folder", "Command_close"}));
    // buttonRow names its buttons by these object names, which is how they are found here.
    m_open = findChild<QPushButton*>("Command_open");

    connect(m_open, &QPushButton::clicked, this, &Form_backups::openChosen);
    connect(findChild<QPushButton*>("Command_folder"), &QPushButton::clicked, this, &Form_backups::showFolder);
    connect(findChild<QPushButton*>("Command_close"), &QPushButton::clicked, this, &Child_Window::closeWindow);
    // Enter or a double click on a row opens it, as the Open button does.
    connect(m_list, &QTableWidget::cellActivated, this, [this] { openChosen(); });
    connect(m_list, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_open->setEnabled(row >= 0 && row < static_cast<int>(m_entries.size())); });
}

void Form_backups::load() {
    const bool zh = m_ctx.zh();
    applyCaptions(this, backup_texts::Window_Captions, zh);
    QStringList titles;
    for (const auto& c : backup_texts::Columns) titles << qs(c.pick(zh));
    m_list->setHorizontalHeaderLabels(titles);
    m_list->setAccessibleName(m_ctx.text(backup_texts::List_Name));
    QSize in = innerSize();
    // The window takes 1/1.4 of the inner area, is centred across, and sits a quarter of the spare
    // height from the top. Example: inner 1400×1000 gives 1000×714 at x 200, y 71.
    int w = static_cast<int>(in.width() / 1.4), h = static_cast<int>(in.height() / 1.4);
    place(w, h, (in.width() - w) / 2, (in.height() - h) / 4);
    fillList();
}

void Form_backups::fillList() {
    const bool zh = m_ctx.zh();
    const auto folder = backupFolder();
    m_folderLabel->setText(m_ctx.text(backup_texts::Folder) + pathText(folder));
    m_folderLabel->setAccessibleName(m_folderLabel->text());
    m_entries = listBackups(folder);
    // Clears the rows from the previous fill before either branch builds new ones.
    m_list->setRowCount(0);
    if (m_entries.empty()) {
        // One row that says so, so an empty list is not mistaken for one still loading.
        m_list->setRowCount(1);
        auto* none = new QTableWidgetItem(m_ctx.text(backup_texts::None));
        // Enabled but not selectable, so the "none" row can never become a current entry.
        none->setFlags(Qt::ItemIsEnabled);
        m_list->setItem(0, 0, none);
        m_list->setSpan(0, 0, 1, m_list->columnCount());
        m_open->setEnabled(false);
        return;
    }
    // Removes the span left by an earlier empty fill; otherwise it would cover the first entry's
    // row.
    m_list->clearSpans();
    m_list->setRowCount(static_cast<int>(m_entries.size()));
    for (int r = 0; r < static_cast<int>(m_entries.size()); ++r) {
        const Backup_Entry& e = m_entries[static_cast<std::size_t>(r)];
        const QString cells[] = {
            qs(backupTimeText(e.name.time)),
            qs(backup_texts::kindText(e.name.kind).pick(zh)),
            e.name.model == 0 ? QStringLiteral("VHF") : QStringLiteral("UHF"),
            e.channelsUsed < 0 ? qs(backup_texts::Unreadable.pick(zh)) : QString::number(e.channelsUsed),
            pathText(e.path.filename()),
        };
        for (int c = 0; c < m_list->columnCount(); ++c) m_list->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_list->resizeColumnsToContents();
    // Selects the first row, so Open or Enter works without a click first.
    m_list->setCurrentCell(0, 0);
    m_open->setEnabled(true);
}

void Form_backups::openChosen() {
    const int row = m_list->currentRow();
    // Does nothing without a valid row or while a transfer is running.
    if (row < 0 || row >= static_cast<int>(m_entries.size()) || m_ctx.windows.transferRunning()) return;
    m_ctx.storeTypedName();
    m_ctx.committed();
    // Taken after the two calls above, so the undo step starts from the state they leave.
    const Image_Snapshot before = snapshotOf(m_ctx.state);
    // All or nothing: a damaged file leaves the image as it was.
    if (File_Error e = loadChannFile(m_entries[static_cast<std::size_t>(row)].path, m_ctx.state.Mem_Data)) {
        m_ctx.warnText(qs(describe(e, m_ctx.zh())), Title::Prompt, this);
        return;
    }
    // The image is replaced from the earlier snapshot, then the history is marked at this point
    // and success is reported.
    m_ctx.imageReplaced(before);
    m_ctx.history.setMark();
    m_ctx.warn(file_texts::Loaded, Title::Prompt, this);
}

void Form_backups::showFolder() {
    const auto folder = backupFolder();
    std::error_code ec;
    // Errors are ignored through ec. If the data location is unknown the path is empty, and the
    // warning is shown with an empty path.
    std::filesystem::create_directories(folder, ec);  // a folder not yet made is shown empty
    if (folder.empty() || !folderOpener()(QUrl::fromLocalFile(pathText(folder))))
        m_ctx.warnText(m_ctx.text(backup_texts::Folder_Not_Shown) + pathText(folder), Title::Prompt, this);
}

}  // namespace rm7b
