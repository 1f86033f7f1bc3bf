/*
 * Builds the port setup window with ten options: eight for COM1..COM8, each beside a label
 * describing its device, one for a typed device path and one for the virtual radio. load captions
 * the window, fills in the device labels, places the window and ticks the option that matches the
 * saved state. confirm writes the choice back into the state and asks the context to open that
 * port, and it closes the window only if no port error follows.
 */
#include "link/ui/form_setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/captions.h"
#include "link/qt/link_port.h"

namespace rm7b {

Form_setup::Form_setup(App_Context& ctx) : Child_Window(ctx, Window_Id::Setup) {
    auto* v = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    // Options 0..7 stand for COM1..COM8 and have device labels in column 1. Option 8 shares row 8
    // with the path field, and option 9 has nothing beside it.
    for (int k = 0; k < 10; ++k) {
        m_options[k] = new QRadioButton(frame);
        grid->addWidget(m_options[k], k, 0);
        if (k < 8) {
            m_options[k]->setObjectName(QStringLiteral("Option%1").arg(k + 1));
            m_devices[k] = new QLabel(frame);
            m_devices[k]->setObjectName(QStringLiteral("Label_Device%1").arg(k + 1));
            grid->addWidget(m_devices[k], k, 1);
        }
    }
    m_options[8]->setObjectName("Option_Device");
    m_options[9]->setObjectName("Option_Virtual");
    m_path = new QLineEdit(frame);
    m_path->setObjectName("Text_Device");
    grid->addWidget(m_path, 8, 1);
    grid->setColumnStretch(1, 1);
    // Typing a path chooses it.
    connect(m_path, &QLineEdit::textEdited, this, [this] { m_options[8]->setChecked(true); });
    v->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(this);
    ok->setObjectName("Command_ok");
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName("Command1");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &Form_setup::confirm);
    connect(cancel, &QPushButton::clicked, this, &Child_Window::closeWindow);
}

void Form_setup::load() {
    applyCaptions(this, setup_texts::Captions, m_ctx.zh());
    // The path field is named by its option.
    m_path->setAccessibleName(m_options[8]->text());
    // Each COMk with its device and what the system calls it (the USB adapter's name).
    auto listings = comPortListings();
    // Listing k describes option k, which is COM(k+1).
    for (int k = 0; k < 8; ++k) {
        m_devices[k]->setText(qs(portSummary(listings[k], m_ctx.zh())));
        m_devices[k]->setAccessibleName(m_options[k]->text() + " " + m_devices[k]->text());
    }
    QSize inner = innerSize();
    int w = inner.width() / 2, h = static_cast<int>(inner.height() / 1.8);
    // The window is centred across and raised 500 twips above the vertical centre.
    place(w, h, (inner.width() - w) / 2, (inner.height() - h) / 2 - twipsToPx(500));

    const auto& st = m_ctx.state;
    m_path->clear();
    // The Virtual_Port value is tested first because it is also kept in Port_Device. Any other
    // non-empty device is a typed path. An empty device falls back to the COM number, clamped so
    // that 0 ticks COM1 and 12 ticks COM8.
    if (st.Port_Device == Virtual_Port) {
        m_options[9]->setChecked(true);
    } else if (!st.Port_Device.empty()) {
        m_options[8]->setChecked(true);
        m_path->setText(QString::fromStdString(st.Port_Device));
    } else {
        m_options[std::clamp(st.Comm_Port, 1, 8) - 1]->setChecked(true);
    }
}

void Form_setup::confirm() {
    auto& st = m_ctx.state;
    // Choosing a COM port clears Port_Device, so that load picks the COM option next time.
    for (int k = 1; k <= 8; ++k)
        if (m_options[k - 1]->isChecked()) {
            st.Comm_Port = k;
            st.Port_Device.clear();
        }
    if (m_options[8]->isChecked()) {
        QString path = m_path->text().trimmed();
        // The window stays open and the state is left unchanged, since no COM option is ticked
        // either.
        if (path.isEmpty()) {  // nothing typed: nothing to choose yet
            m_path->setFocus();
            return;
        }
        st.Port_Device = path.toStdString();
    }
    // The virtual radio is kept as Port_Device, and Comm_Port stays as it was.
    if (m_options[9]->isChecked()) st.Port_Device = Virtual_Port;
    // If the context reports a port error after trying the choice, the window stays open for
    // another choice.
    m_ctx.portChosen();
    if (!st.Port_Error) closeWindow();
}

}  // namespace rm7b
