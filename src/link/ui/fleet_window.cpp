/*
 * Builds the window that writes the current image to several ports at once. It shows a scrolling
 * grid with one row per port (check box, progress bar, status label), a field for adding a typed
 * device path, a verify box and Start and Close buttons. Start collects the ticked rows, in order,
 * into m_runRows, checks the image once, locks the controls and hands the ports to the driver. The
 * driver's changed signal carries a port's index within that run, which showPort maps back to its
 * row. The driver's finished signal unlocks the controls and shows the summary.
 */
#include "link/ui/fleet_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "link/fleet_texts.h"
#include "link/link_texts.h"
#include "link/qt/link_port.h"
#include "link/write_prep.h"
#include "shell/app_context.h"
#include "shell/captions.h"

namespace rm7b {

namespace {
constexpr int Virtual_Offered = 4;  // virtual radios listed beside the ports
}

Form_Fleet_Write::Form_Fleet_Write(App_Context& ctx) : Child_Window(ctx, Window_Id::Fleet), m_driver(this) {
    auto* v = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Scroll_Ports");
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    m_grid = new QGridLayout(inner);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(2, 2);
    m_grid->setAlignment(Qt::AlignTop);
    scroll->setWidget(inner);
    v->addWidget(scroll, 1);

    auto* typed = new QHBoxLayout;
    auto* label = new QLabel(this);
    label->setObjectName("Label_Device");
    m_device = new QLineEdit(this);
    m_device->setObjectName("Edit_Device");
    label->setBuddy(m_device);
    auto* add = new QPushButton(this);
    add->setObjectName("Command_Add");
    typed->addWidget(label);
    typed->addWidget(m_device, 1);
    typed->addWidget(add);
    v->addLayout(typed);

    m_summary = new QLabel(this);
    m_summary->setObjectName("Label_Summary");
    v->addWidget(m_summary);

    m_verify = new QCheckBox(this);
    m_verify->setObjectName("Check_Verify");
    auto* bottom = buttonRow(this, {"Command_Start", "Command_close"});
    bottom->insertWidget(0, m_verify);
    v->addLayout(bottom);

    connect(add, &QPushButton::clicked, this, &Form_Fleet_Write::addTyped);
    connect(m_device, &QLineEdit::returnPressed, this, &Form_Fleet_Write::addTyped);
    // The Start and Close buttons are looked up by the object names given to buttonRow just above,
    // so those names must stay the same in both places.
    connect(findChild<QPushButton*>("Command_Start"), &QPushButton::clicked, this, &Form_Fleet_Write::startPressed);
    // Close goes through canClose, which refuses and warns while the driver is still running.
    connect(findChild<QPushButton*>("Command_close"), &QPushButton::clicked, this, [this] {
        if (canClose()) closeWindow();
    });
    connect(&m_driver, &Fleet_Driver::changed, this, &Form_Fleet_Write::showPort);
    connect(&m_driver, &Fleet_Driver::finished, this, &Form_Fleet_Write::finished);

    // COM1..COM8 come first and the virtual radios follow, so row indices and object-name tags
    // follow this order: the first virtual radio is row 9, tagged Port_9.
    for (int k = 1; k <= 8; ++k) addRow("COM" + std::to_string(k));
    for (int k = 1; k <= Virtual_Offered; ++k) addRow(virtualName(k));
}

void Form_Fleet_Write::addRow(const std::string& port) {
    // r is the index the new row will take in m_rows. The tag counts from 1, so the first row's
    // box is Check_Port_1.
    int r = static_cast<int>(m_rows.size());
    auto tag = QString::number(r + 1);
    Row row{port, new QCheckBox(this), new QProgressBar(this), new QLabel(this)};
    row.check->setObjectName("Check_Port_" + tag);
    row.bar->setObjectName("Bar_Port_" + tag);
    row.bar->setRange(0, 100);
    row.bar->setValue(0);
    row.status->setObjectName("Label_Port_" + tag);
    // A port shows its bar and status line while it is ticked.
    row.bar->setVisible(false);
    row.status->setVisible(false);
    // The lambda captures the index, not a reference to the row, because m_rows is a vector whose
    // elements move when push_back reallocates. Looking the row up when the box is toggled stays
    // valid.
    connect(row.check, &QCheckBox::toggled, this, [this, r](bool on) {
        auto& rw = m_rows[static_cast<std::size_t>(r)];
        rw.bar->setVisible(on);
        rw.status->setVisible(on);
    });
    m_grid->addWidget(row.check, r, 0);
    m_grid->addWidget(row.bar, r, 1);
    m_grid->addWidget(row.status, r, 2);
    m_rows.push_back(row);
    nameRow(m_rows.back());
}

// The row's caption in the language in force: COM3 with the device it stands
// for, a virtual radio, or the path typed.
void Form_Fleet_Write::nameRow(Row& r) {
    bool zh = m_ctx.zh();
    QString caption;
    // A nonzero index marks a virtual radio, and the number is appended to the virtual caption.
    if (int k = virtualIndex(r.port)) {
        caption = qs(link_texts::Fleet_Virtual.pick(zh)) + QString::number(k);
    } else if (r.port.size() == 4 && r.port.compare(0, 3, "COM") == 0) {
        QString device = comDevice(r.port[3] - '0');
        caption = qs(r.port) + " (" + (device.isEmpty() ? qs(link_texts::Fleet_No_Device.pick(zh)) : device) + ")";
        // When the device found is the port name itself, the bracketed repeat is dropped, so COM3
        // (COM3) shows as COM3.
        if (device == qs(r.port)) caption = qs(r.port);
    } else {
        caption = qs(r.port);
    }
    setCaption(r.check, caption);
    r.bar->setAccessibleName(qs(link_texts::Progress_Name.pick(zh)) + " " + caption);
    r.status->setAccessibleName(qs(link_texts::Status_Name.pick(zh)) + " " + caption);
    // Only an empty status gets the waiting text. Calling load again after a run therefore keeps
    // each port's last result.
    if (r.status->text().isEmpty()) r.status->setText(qs(link_texts::Fleet_Waiting.pick(zh)));
}

void Form_Fleet_Write::load() {
    QSize inner = innerSize();
    // With an inner size of 1400x1200, for example, the window is 1000x1000 and is placed at x
    // 200, y 66: centred across and a third of the spare height down.
    int w = static_cast<int>(inner.width() / 1.4), h = static_cast<int>(inner.height() / 1.2);
    place(w, h, (inner.width() - w) / 2, (inner.height() - h) / 3);
    applyCaptions(this, link_texts::Fleet_Captions, m_ctx.zh());
    for (auto& r : m_rows) nameRow(r);
    // A channel name still being typed in the channel table goes into the image first.
    m_ctx.storeTypedName();
}

void Form_Fleet_Write::addTyped() {
    std::string path = m_device->text().trimmed().toStdString();
    if (path.empty()) return;
    // A path already listed, compared exactly after trimming, is ticked rather than added a second
    // time.
    for (auto& r : m_rows)
        if (r.port == path) {
            r.check->setChecked(true);
            m_device->clear();
            return;
        }
    addRow(path);
    m_rows.back().check->setChecked(true);
    m_device->clear();
}

void Form_Fleet_Write::startPressed() {
    if (m_driver.running()) {
        m_ctx.warn(link_texts::Busy, Title::Prompt, this);
        return;
    }
    std::vector<std::string> ports;
    // Entry i of m_runRows is the row of the i-th port given to the driver, and showPort relies on
    // that order.
    m_runRows.clear();
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
        if (m_rows[static_cast<std::size_t>(r)].check->isChecked()) {
            ports.push_back(m_rows[static_cast<std::size_t>(r)].port);
            m_runRows.push_back(r);
        }
    if (ports.empty()) {
        m_ctx.warn(link_texts::Fleet_None_Checked, Title::Prompt, this);
        return;
    }
    // Prepared and checked once, as the write window does, then sent to all.
    if (auto refusal = prepareWrite(m_ctx.state.Mem_Data)) {
        m_ctx.warnText(qs(refusal.message(m_ctx.zh())), Title::Prompt, this);
        return;
    }
    // Every row is locked and every bar is zeroed, not only the ticked ones, so no box can change
    // while the run is going.
    for (auto& r : m_rows) {
        r.check->setEnabled(false);
        r.bar->setValue(0);
    }
    m_verify->setEnabled(false);
    m_summary->clear();
    m_driver.start(m_ctx.state, ports, m_verify->isChecked());
}

void Form_Fleet_Write::showPort(int i) {
    // Indices outside the current run are ignored.
    if (i < 0 || i >= static_cast<int>(m_runRows.size())) return;
    auto& row = m_rows[static_cast<std::size_t>(m_runRows[static_cast<std::size_t>(i)])];
    const auto& p = m_driver.fleet().port(i);
    row.bar->setValue(p.percent);
    row.status->setText(qs(fleetStatusText(p, m_ctx.zh())));
}

void Form_Fleet_Write::finished() {
    m_summary->setText(qs(fleetSummary(m_driver.fleet(), m_ctx.zh())));
    // The rows are unlocked only when the driver reports the end of the run.
    for (auto& r : m_rows) r.check->setEnabled(true);
    m_verify->setEnabled(true);
}

bool Form_Fleet_Write::canClose() {
    if (!m_driver.running()) return true;
    m_ctx.warn(link_texts::Close_Busy, Title::Prompt, this);
    return false;
}

// The driver is stopped when the window unloads.
void Form_Fleet_Write::unloading() { m_driver.stop(); }

}  // namespace rm7b
