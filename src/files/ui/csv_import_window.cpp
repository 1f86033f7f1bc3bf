/*
 * Drives the CSV import preview and the CSV import and export commands. The window keeps the file
 * text and its placement options in a shared Csv_Import_Source. A control change, a load or an
 * activation runs replan, which rebuilds the plan from the text and the current image, then
 * redraws the grid, notices, summary and Import button. Import replans once more, checks that the
 * other open windows may be reloaded, then applies the plan, commits, clears the source and
 * reloads the open windows. importCsvCommand reaches the window through openCsvImport, which reads
 * the file before reopening it.
 */
#include "files/ui/csv_import_window.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "channels/channel_record.h"
#include "files/chann_file.h"
#include "files/csv_preview.h"
#include "files/csv_texts.h"
#include "shell/app_context.h"
#include "files/ui/chann_dialogs.h"
#include "shell/captions.h"

namespace rm7b {

namespace {

namespace texts = csv_preview_texts;

}  // namespace

Csv_Import_Window::Csv_Import_Window(App_Context& ctx, std::shared_ptr<Csv_Import_Source> source)
    : Child_Window(ctx, Window_Id::CsvImport),
      m_source(std::move(source)),
      m_file(new QLabel(this)),
      m_grid(new QTableWidget(0, static_cast<int>(std::size(texts::Columns)), this)),
      m_notices(new QLabel(this)),
      m_sum(new QLabel(this)),
      m_inOrder(new QCheckBox(this)),
      m_firstLabel(new QLabel(this)),
      m_first(new QSpinBox(this)),
      m_import(new QPushButton(this)),
      m_cancel(new QPushButton(this)) {
    m_file->setObjectName("Label_file");
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_grid->setObjectName("Grid_rows");
    m_notices->setObjectName("Label_notices");
    m_notices->setWordWrap(true);
    m_sum->setObjectName("Label_sum");
    m_sum->setWordWrap(true);
    m_inOrder->setObjectName("Check_first");
    m_firstLabel->setObjectName("Label_first");
    m_first->setObjectName("Spin_first");
    // Channels are numbered from 1 up to Channel_Count.
    m_first->setRange(1, Channel_Count);
    m_firstLabel->setBuddy(m_first);
    m_import->setObjectName("Command_import");
    m_import->setDefault(true);
    m_cancel->setObjectName("Command_cancel");

    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // One line of text per row, so a long list shows many rows at once.
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto* choice = new QHBoxLayout;
    choice->addWidget(m_inOrder);
    choice->addSpacing(12);
    choice->addWidget(m_firstLabel);
    choice->addWidget(m_first);
    choice->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_file);
    v->addWidget(m_grid, 1);
    v->addWidget(m_notices);
    v->addLayout(choice);
    v->addWidget(m_sum);
    v->addLayout(buttons);

    // Each control writes to the shared source first, so a reopened instance restores the same
    // choice, then replans.
    connect(m_inOrder, &QCheckBox::toggled, this, [this](bool on) {
        m_source->placeInOrder = on;
        replan();
    });
    connect(m_first, &QSpinBox::valueChanged, this, [this](int n) {
        m_source->first = n;
        replan();
    });
    connect(m_import, &QPushButton::clicked, this, &Csv_Import_Window::importPlanned);
    connect(m_cancel, &QPushButton::clicked, this, &Csv_Import_Window::cancel);
}

void Csv_Import_Window::load() {
    const bool zh = m_ctx.zh();
    applyCaptions(this, texts::Captions, zh);
    m_first->setAccessibleName(labelName(m_firstLabel->text()));
    m_grid->setAccessibleName(m_ctx.text(texts::Grid_Name));
    QStringList titles;
    for (const auto& c : texts::Columns) titles << qs(c.pick(zh));
    m_grid->setHorizontalHeaderLabels(titles);

    QWidget* main = m_ctx.mainWidget();
    QSize inner = innerSize();
    QSize outer = main ? main->size() : inner;
    // Capped by innerSize: an outer 1200×780 asks for 1000×600, and a smaller inner area wins.
    int w = std::min(inner.width(), static_cast<int>(outer.width() / 1.2));
    int h = std::min(inner.height(), static_cast<int>(outer.height() / 1.3));
    place(w, h, (inner.width() - w) / 2, (inner.height() - h) / 8);

    {
        // Signals are blocked so restoring the controls does not trigger replans before the single
        // explicit one below.
        QSignalBlocker a(m_inOrder), b(m_first);
        m_inOrder->setChecked(m_source->placeInOrder);
        m_first->setValue(m_source->first);
    }
    replan();
}

// The image may have changed meanwhile (another model, channels edited).
void Csv_Import_Window::activated() { replan(); }

// Replaces the whole source, so order mode and first channel return to their defaults. The
// controls are then set without signals to match.
void Csv_Import_Window::start(const QString& path, std::string text) {
    *m_source = Csv_Import_Source{path, std::move(text)};
    QSignalBlocker a(m_inOrder), b(m_first);
    m_inOrder->setChecked(false);
    m_first->setValue(1);
    replan();
}

Csv_Options Csv_Import_Window::options() const {
    Csv_Options o;
    // 0 keeps each row's location from the file; any other value places rows one after another
    // from that channel.
    o.first = m_source->placeInOrder ? m_source->first : 0;
    return o;
}

void Csv_Import_Window::replan() {
    const bool zh = m_ctx.zh();
    // With no file, the plan stays empty and the file and summary labels are blank.
    const bool any = !m_source->path.isEmpty();
    m_plan = any ? planCsvImport(m_source->text, m_ctx.state.Mem_Data, options()) : Csv_Plan{};
    m_file->setText(any ? qs(csv_texts::fillText(texts::File_Label.pick(zh), {m_source->path.toStdString()}))
                        : QString());
    m_first->setEnabled(m_source->placeInOrder);

    const auto rows = previewRows(m_plan, m_ctx.state.Mem_Data, zh);
    m_grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        const std::string* cells[] = {&row.line, &row.location, &row.channel, &row.name, &row.frequency, &row.result};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = m_grid->item(r, c);
            // Items are reused across replans and created only for cells that have none yet.
            if (!item) m_grid->setItem(r, c, item = new QTableWidgetItem);
            item->setText(qs(*cells[c]));
            // Only the result column (5) carries a tooltip with its full text. Result and name (3)
            // are left-aligned, and the other columns are centred.
            item->setToolTip(c == 5 ? item->text() : QString());
            item->setTextAlignment(c == 5 || c == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // Skipped rows are drawn dimmed, changed ones marked, so the eye
            // finds them before reading the result column.
            item->setForeground(row.outcome == Csv_Outcome::Skipped ? palette().brush(QPalette::Disabled, QPalette::Text)
                                                                    : palette().brush(QPalette::Text));
            // A light yellow background marks rows whose outcome is Changed.
            item->setBackground(row.outcome == Csv_Outcome::Changed ? QBrush(QColor(255, 244, 200)) : QBrush());
        }
    }
    // Fitted to the texts; the result column then takes what width is left.
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->resizeColumnsToContents();
    m_grid->horizontalHeader()->setStretchLastSection(true);

    QStringList notices;
    for (const auto& n : previewNotices(m_plan, zh)) notices << qs(n);
    m_notices->setText(notices.join('\n'));
    // The notices label is hidden when there is nothing to say.
    m_notices->setVisible(!notices.isEmpty());
    m_sum->setText(any ? qs(previewSum(m_plan, zh)) : QString());
    // Import is enabled only when canImport accepts the fresh plan.
    m_import->setEnabled(canImport(m_plan));
}

void Csv_Import_Window::importPlanned() {
    // A name still being typed in the channel table is stored first, so the
    // import decides over it, as it would over any stored name.
    m_ctx.storeTypedName();
    // Replanning after storing the name makes the plan reflect it and any image change since the
    // last preview.
    replan();
    // The reload below would end a transfer under way, and the radio would
    // get part of the old image and part of the new one.
    if (!canImport(m_plan) || !openWindowsMayReload(m_ctx)) return;
    // Locals are read after closeWindow, and no member is touched after that call.
    App_Context& ctx = m_ctx;
    const Csv_Plan plan = m_plan;
    // The plan is applied before committed, so the import lands as one step.
    int written = applyCsvPlan(plan, ctx.state.Mem_Data);
    ctx.committed();
    // Clearing the source means a later reopen of the preview shows no file.
    m_source->path.clear();
    m_source->text.clear();
    closeWindow();
    ctx.windows.reloadOpenWindows();
    ctx.warnText(qs(csv_texts::fillText(csv_texts::Summary.pick(ctx.zh()),
                                        {std::to_string(written), std::to_string(plan.skipped)})));
}

void Csv_Import_Window::cancel() {
    m_source->path.clear();
    m_source->text.clear();
    closeWindow();
}

bool openWindowsMayReload(App_Context& ctx) {
    // Each window id except the preview's own is checked. The first open window that refuses to
    // close makes the answer false.
    for (int i = 0; i < static_cast<int>(Window_Id::Count); ++i) {
        auto id = static_cast<Window_Id>(i);
        if (id == Window_Id::CsvImport) continue;
        if (Child_Window* w = ctx.windows.window(id); w && !w->canClose()) return false;
    }
    return true;
}

void importCsvCommand(App_Context& ctx) {
    // An empty path means the chooser was cancelled.
    QString path = ctx.fileChooser().openFileName(ctx.mainWidget(), ctx.text(texts::Import_Title), qs(texts::Csv_Filter));
    if (!path.isEmpty()) openCsvImport(ctx, path);
}

void openCsvImport(App_Context& ctx, const QString& path) {
    std::string text;
    // readCsvFile returns an empty string on success, otherwise the message to show. On failure no
    // window opens.
    if (std::string problem = readCsvFile(nativePath(path), text, ctx.zh()); !problem.empty())
        return ctx.warnText(qs(problem));
    // start runs only when the reopened window is a Csv_Import_Window. It gets the absolute path.
    if (auto* w = qobject_cast<Csv_Import_Window*>(ctx.windows.reopen(Window_Id::CsvImport)))
        w->start(QFileInfo(path).absoluteFilePath(), std::move(text));
}

void exportCsvCommand(App_Context& ctx) {
    // A channel name still being typed belongs in the file.
    ctx.storeTypedName();
    QString path = ctx.fileChooser().saveFileName(ctx.mainWidget(), ctx.text(texts::Export_Title),
                                                  qs(texts::Csv_Filter), "csv");
    if (path.isEmpty()) return;
    std::vector<Csv_Note> notes;
    const std::string csv = exportCsv(ctx.state.Mem_Data, &notes);
    // On a write error only the error is shown, with no channel count or notes.
    if (File_Error e = writeFileAtomically(nativePath(path), csv)) return ctx.warnText(qs(describe(e, ctx.zh())));
    int channels = 0;
    // Counts the used channels 1 to Channel_Count for the message.
    for (int n = 1; n <= Channel_Count; ++n) channels += channelUsed(ctx.state.Mem_Data, n) ? 1 : 0;
    QString said = qs(csv_texts::fillText(texts::Exported.pick(ctx.zh()), {std::to_string(channels), path.toStdString()}));
    // Each export note goes on its own line below the summary.
    for (const auto& n : notes) said += "\n" + qs(describe(n, ctx.zh()));
    ctx.warnText(said);
}

}  // namespace rm7b
