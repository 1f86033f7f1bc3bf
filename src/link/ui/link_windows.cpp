#include "link/ui/link_windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/captions.h"
#include "files/backups.h"
#include "image/record_map.h"
#include "link/link_texts.h"
#include "files/qt/backup_folder.h"
#include "link/verify.h"
#include "link/verify_texts.h"
#include "link/write_prep.h"

namespace rm7b {

namespace {

// The window's parts that have no caption of their own still get a name.
void nameStatus(QWidget* status, QWidget* bar, bool zh) {
    status->setAccessibleName(qs(link_texts::Status_Name.pick(zh)));
    bar->setAccessibleName(qs(link_texts::Progress_Name.pick(zh)));
}

bool runs(const Link_Driver& d) {
    auto p = d.link().phase();
    return p != Link_Phase::Idle && p != Link_Phase::Done && p != Link_Phase::Failed;
}

// Keeps a copy of a transfer's image among the backups. One that cannot be
// kept is said once and never fails the transfer. The message hangs on the
// main window: the read window may close itself meanwhile.
void keepBackup(App_Context& ctx, const Memory_Image& img, Backup_Kind kind, int model) {
    auto r = writeBackup(backupFolder(), img, kind, model);
    if (!r) ctx.warnText(qs(backupFailedText(r, ctx.zh())), Title::Prompt);
}

// A message about the port carries its cause as the detail.
void warnWithCause(App_Context& ctx, const Link_Driver& driver, QWidget* window, const Message& m) {
    ctx.warn(m, window, qs(driver.causeOf(m, ctx.zh())));
}

}  // namespace

// --- read and write -----------------------------------------------------------------

Link_Transfer_Window::Link_Transfer_Window(App_Context& ctx, Window_Id id, Radio_Link::Direction dir)
    : Child_Window(ctx, id), m_dir(dir), m_driver(ctx.state, this) {
    const char* startName = dir == Radio_Link::Direction::Read ? "Command_read" : "Command_Write";
    auto* v = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName("Label_tr_count");
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("ProgressBar1");
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_status->setWordWrap(true);  // a failed verify names what differs
    v->addWidget(m_status);
    v->addWidget(m_bar);
    if (dir == Radio_Link::Direction::Write) {
        m_verifyBox = new QCheckBox(this);
        m_verifyBox->setObjectName(qs(link_texts::Verify_Check.control));
        v->addWidget(m_verifyBox);
    }
    v->addStretch();
    v->addLayout(buttonRow(this, {startName, "Command_Cancel", "Command_help"}));  // Help: the manual (the registry connects it)
    auto* start = findChild<QPushButton*>(startName);
    auto* cancel = findChild<QPushButton*>("Command_Cancel");

    connect(start, &QPushButton::clicked, this, &Link_Transfer_Window::startPressed);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (m_driver.link().Link_Busy() || (m_verify && m_verify->link().Link_Busy())) {
            m_ctx.warn(link_texts::Close_Busy, Title::Prompt, this);
            return;
        }
        m_driver.leave();
        closeWindow();
    });
    connect(&m_driver, &Link_Driver::progress, this, &Link_Transfer_Window::showProgress);
    connect(&m_driver, &Link_Driver::message, this, [this](Message m) { warnWithCause(m_ctx, m_driver, this, m); });
    connect(&m_driver, &Link_Driver::failed, this, &Link_Transfer_Window::failed);
    connect(&m_driver, &Link_Driver::succeeded, this, &Link_Transfer_Window::succeeded);
    m_verifyPause.setSingleShot(true);
    connect(&m_verifyPause, &QTimer::timeout, this, &Link_Transfer_Window::startReadBack);
    // Closes the window once the transfer is done: the read window checks
    // every 200 ms from the start, the write window starts 500 ms after success.
    connect(&m_timer4, &QTimer::timeout, this, [this] {
        if (m_driver.link().Link_Done()) closeWindow();
    });
}

void Link_Transfer_Window::load() {
    QSize inner = innerSize();
    bool read = m_dir == Radio_Link::Direction::Read;
    int w = static_cast<int>(inner.width() / 1.6), h = inner.height() / 3;
    place(w, h, (inner.width() - w) / 2, static_cast<int>((inner.height() - h) / 1.45));
    applyCaptions(this, read ? std::span<const Text_Row>(link_texts::Read_Captions)
                             : std::span<const Text_Row>(link_texts::Write_Captions),
                  m_ctx.zh());
    nameStatus(m_status, m_bar, m_ctx.zh());
    if (m_verifyBox) {
        setCaption(m_verifyBox, m_ctx.text(link_texts::Verify_Check));
        m_verifyBox->setChecked(true);
    }
    // A channel name still being typed in the channel table goes into the image first.
    m_ctx.storeTypedName();
    m_timer4.setInterval(read ? 200 : 500);
    if (read) m_timer4.start();
}

void Link_Transfer_Window::startPressed() {
    if (m_driver.link().Link_Busy() || m_verifyPause.isActive() || (m_verify && runs(*m_verify))) {
        m_ctx.warn(link_texts::Busy, Title::Prompt, this);
        return;
    }
    if (m_dir == Radio_Link::Direction::Write) {
        if (auto refusal = prepareWrite(m_ctx.state.Mem_Data)) {
            m_ctx.warnText(qs(refusal.message(m_ctx.zh())), Title::Prompt, this);
            return;
        }
        // The records fixed for the write are a change of the image like any other.
        m_ctx.committed();
        m_sent = m_ctx.state.Mem_Data;
        m_sentModel = m_ctx.state.Cur_Model;
        m_blocksMoved = false;
    }
    if (!m_driver.start(m_dir)) return;  // the port message has been shown
    m_bar->setValue(0);
    m_status->setText(m_ctx.text(link_texts::Connecting));
    transferChanged();
}

bool Link_Transfer_Window::transferring() const {
    return runs(m_driver) || m_verifyPause.isActive() || (m_verify && runs(*m_verify));
}

void Link_Transfer_Window::transferChanged() { m_ctx.historyChanged(); }

void Link_Transfer_Window::showProgress(int percent, int block) {
    if (m_dir == Radio_Link::Direction::Write) m_blocksMoved = true;
    m_bar->setVisible(true);
    m_bar->setValue(percent);
    bool zh = m_ctx.zh();
    m_status->setText(qs(m_dir == Radio_Link::Direction::Read ? link_texts::readingText(block, zh)
                                                               : link_texts::writingText(block, zh)));
}

void Link_Transfer_Window::succeeded() {
    auto& st = m_ctx.state;
    if (m_dir == Radio_Link::Direction::Read) {
        m_bar->setValue(100);
        m_status->setText(m_ctx.text(link_texts::Read_Done));
        // What was read replaced the image: one step, and the new mark.
        m_ctx.committed();
        m_ctx.history.setMark();
        keepBackup(m_ctx, st.Mem_Data, Backup_Kind::Read, st.Cur_Model);
        m_ctx.imageFile.clear();
        m_ctx.imageFromRadio = true;
    } else {
        m_status->setText(m_ctx.text(link_texts::Write_Done));
        // Marked only when the image is still the one sent (it may have been
        // edited while the write ran).
        if (m_ctx.history.current().Mem_Data == m_sent) m_ctx.history.setMark();
        keepBackup(m_ctx, m_sent, Backup_Kind::Write, m_sentModel);
        if (m_verifyBox && m_verifyBox->isChecked()) {
            // The radio is left alone a moment after the end byte (the status
            // says the write is complete meanwhile), then read back.
            m_verifyPause.start(Verify_Pause_Ms);
        } else {
            m_timer4.start();
        }
    }
    transferChanged();
}

void Link_Transfer_Window::failed(Message m) {
    warnWithCause(m_ctx, m_driver, this, m);
    m_bar->setValue(0);
    m_status->setText(m_ctx.text(link_texts::Comm_Fault));
    // Blocks went in before it stopped: the radio's memory is neither the old
    // image nor the new one.
    if (m_dir == Radio_Link::Direction::Write && m_blocksMoved) m_ctx.warn(link_texts::Write_Partial, Title::Prompt, this);
    transferChanged();
}

void Link_Transfer_Window::startReadBack() {
    m_verify.reset();
    m_back = m_ctx.state;  // the same port and model; the image is read into this copy
    m_verify = std::make_unique<Link_Driver>(m_back, this);
    connect(m_verify.get(), &Link_Driver::progress, this, [this](int percent, int block) {
        m_bar->setValue(percent);
        m_status->setText(m_ctx.text(link_texts::Verifying) + qs(link_texts::readingText(block, m_ctx.zh())));
    });
    connect(m_verify.get(), &Link_Driver::message, this, [this](Message m) { m_ctx.warn(m, this); });
    connect(m_verify.get(), &Link_Driver::failed, this, [this](Message m) {
        m_ctx.warn(m, this);
        readBackFailed();
    });
    connect(m_verify.get(), &Link_Driver::succeeded, this, &Link_Transfer_Window::readBackDone);
    m_bar->setValue(0);
    m_status->setText(m_ctx.text(link_texts::Verifying));
    if (!m_verify->start(Radio_Link::Direction::Read)) readBackFailed();  // the port message has been shown
    m_ctx.state.Port_Error = m_back.Port_Error;
    transferChanged();
}

void Link_Transfer_Window::readBackFailed() {
    m_bar->setValue(0);
    m_status->setText(m_ctx.text(link_texts::Verify_No_Read));
    m_ctx.warn(link_texts::Verify_No_Read, Title::Prompt, this);
    transferChanged();
}

void Link_Transfer_Window::readBackDone() {
    Verify_Result r = compareWritten(m_sent, m_back.Mem_Data);
    if (r.equal()) {
        m_bar->setValue(100);
        m_status->setText(m_ctx.text(link_texts::Verify_Done));
        m_timer4.start();  // closes the window as a plain write does
    } else {
        QString text = qs(verifyFailedText(r, m_ctx.zh()));
        m_bar->setValue(0);
        m_status->setText(text);
        m_ctx.warnText(text, Title::Prompt, this);
    }
    transferChanged();
}

bool Link_Transfer_Window::canClose() {
    if (!m_driver.link().Link_Busy() && !(m_verify && m_verify->link().Link_Busy())) return true;
    m_ctx.warn(link_texts::Close_Busy, Title::Prompt, this);
    return false;
}

void Link_Transfer_Window::unloading() {
    m_timer4.stop();
    m_verifyPause.stop();
    m_driver.leave();
    if (m_verify) m_verify->leave();
    transferChanged();
}

Form_Comm_Read::Form_Comm_Read(App_Context& ctx)
    : Link_Transfer_Window(ctx, Window_Id::Read, Radio_Link::Direction::Read) {}

Form_Comm_Write::Form_Comm_Write(App_Context& ctx)
    : Link_Transfer_Window(ctx, Window_Id::Write, Radio_Link::Direction::Write) {}

// --- power adjustment ------------------------------------------------------------------

Form_Adjust_Txp::Form_Adjust_Txp(App_Context& ctx) : Child_Window(ctx, Window_Id::Adjust), m_driver(ctx.state, this) {
    auto* v = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* fl = new QHBoxLayout(frame);
    const char* names[] = {"Option_Freq_L", "Option_Freq_M", "Option_Freq_H"};
    for (int i = 0; i < 3; ++i) {
        m_points[i] = new QRadioButton(frame);
        m_points[i]->setObjectName(names[i]);
        fl->addWidget(m_points[i]);
        connect(m_points[i], &QRadioButton::clicked, this, &Form_Adjust_Txp::loadScrolls);
    }
    v->addWidget(frame);

    auto* grid = new QGridLayout;
    auto row = [&](int r, const char* caption, const char* scrollName, const char* valueName, QScrollBar*& bar,
                   QLabel*& value) {
        auto* label = new QLabel(this);
        label->setObjectName(caption);
        bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(scrollName);
        bar->setRange(0, 255);
        bar->setInvertedControls(false);  // the Right key raises the value
        label->setBuddy(bar);
        value = new QLabel(this);
        value->setObjectName(valueName);
        value->setMinimumWidth(30);
        grid->addWidget(label, r, 0);
        grid->addWidget(bar, r, 1);
        grid->addWidget(value, r, 2);
    };
    row(0, "Label_Low", "HScroll_L", "Label_L", m_low, m_lowValue);
    row(1, "Label_High", "HScroll_H", "Label_H", m_high, m_highValue);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName("ProgressBar1");
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    v->addWidget(m_bar);
    v->addStretch();
    v->addLayout(buttonRow(this, {"Command_close", "Command_help"}));  // Help: the manual (the registry connects it)
    auto* close = findChild<QPushButton*>("Command_close");

    connect(m_low, &QScrollBar::valueChanged, this, [this](int value) { scrolled(false, value); });
    connect(m_high, &QScrollBar::valueChanged, this, [this](int value) { scrolled(true, value); });
    connect(close, &QPushButton::clicked, this, [this] {
        m_driver.leave();
        closeWindow();
    });
    connect(&m_driver, &Link_Driver::identified, this, [this] {
        m_fromRadio = true;
        loadScrolls();
        m_fromRadio = false;
    });
    connect(&m_driver, &Link_Driver::message, this, [this](Message m) { warnWithCause(m_ctx, m_driver, this, m); });
    connect(&m_driver, &Link_Driver::failed, this, &Form_Adjust_Txp::failed);
    connect(&m_driver, &Link_Driver::closeWindow, this, &Child_Window::closeWindow);
    m_timer4.setInterval(500);
    connect(&m_timer4, &QTimer::timeout, this, [this] { m_driver.watchdog(); });
}

void Form_Adjust_Txp::load() {
    if (m_driver.link().Link_Busy()) m_ctx.warn(link_texts::Busy, Title::Prompt, this);
    else m_driver.start(Radio_Link::Direction::Adjust);
    QSize inner = innerSize();
    int w = static_cast<int>(inner.width() / 1.8), h = static_cast<int>(inner.height() / 1.7);
    place(w, h, (inner.width() - w) / 2, (inner.height() - h) / 3);
    applyCaptions(this, link_texts::Adjust_Captions, m_ctx.zh());
    m_bar->setAccessibleName(qs(link_texts::Progress_Name.pick(m_ctx.zh())));
    m_ctx.storeTypedName();
    m_points[0]->setChecked(true);
    loadScrolls();
    m_timer4.start();
}

int Form_Adjust_Txp::point() const {
    for (int i = 0; i < 3; ++i)
        if (m_points[i]->isChecked()) return i;
    return 0;
}

// Setting a bar to another value acts like a move by the user.
void Form_Adjust_Txp::loadScrolls() {
    const auto& img = m_ctx.state.Mem_Data;
    int i = point();
    m_low->setValue(img(Rec::Power_Adjust, Power::Low + i));
    m_lowValue->setText(QString::number(m_low->value()));
    m_high->setValue(img(Rec::Power_Adjust, Power::High + i));
    m_highValue->setText(QString::number(m_high->value()));
}

void Form_Adjust_Txp::scrolled(bool high, int value) {
    auto& img = m_ctx.state.Mem_Data;
    int i = point();
    int cell = (high ? Power::High : Power::Low) + i;
    img(Rec::Power_Adjust, cell) = static_cast<std::uint8_t>(value);
    img(Rec::Power_Adjust, Power::Last_Moved) = static_cast<std::uint8_t>(cell);
    (high ? m_highValue : m_lowValue)->setText(QString::number(value));
    // While the identification loads the bars the radio is not yet listening;
    // the frame that follows it carries these values.
    if (!m_fromRadio) m_driver.sendAdjust();
}

void Form_Adjust_Txp::failed(Message m) {
    warnWithCause(m_ctx, m_driver, this, m);
    m_bar->setValue(0);
    m_bar->setVisible(false);
}

void Form_Adjust_Txp::unloading() {
    m_timer4.stop();
    m_driver.leave();
    // The power values set in this window are one step.
    m_ctx.committed();
}

}  // namespace rm7b
