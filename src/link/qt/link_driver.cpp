/*
 * Runs a Radio_Link's action lists on a real port and real timers. Each input goes to m_link: a
 * start, a timer tick, received bytes or a lost port. run then performs the returned actions in
 * order. An action with an outcome, such as opening the port, feeds that outcome back to m_link
 * and runs the actions it returns. The driver keeps the last Port_Problem, so causeOf can explain
 * the port and connection messages.
 */
#include "link/qt/link_driver.h"

#include "image/working_state.h"
#include "link/link_texts.h"

namespace rm7b {

Link_Driver::Link_Driver(Working_State& st, QObject* parent) : QObject(parent), m_st(st), m_link(st) {
    // Slots 1 to 3 each have a precise timer that calls tick with its own number. Slot 0 is never
    // connected.
    for (int t = 1; t <= 3; ++t) {
        m_timers[t].setTimerType(Qt::PreciseTimer);
        connect(&m_timers[t], &QTimer::timeout, this, [this, t] { run(m_link.tick(Link_Timer(t))); });
    }
}

Link_Driver::~Link_Driver() {
    if (m_port) m_port->close();
}

bool Link_Driver::start(Radio_Link::Direction d) {
    // The flag is cleared so the return value reflects only the actions of this start.
    m_portFailed = false;
    run(m_link.start(d));
    return !m_portFailed;
}

void Link_Driver::onReadyRead() {
    if (!m_port) return;
    QByteArray bytes = m_port->readAll();
    if (bytes.isEmpty()) return;
    // The received bytes are viewed as unsigned bytes without a copy for the link.
    auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    run(m_link.received({data, static_cast<std::size_t>(bytes.size())}));
}

void Link_Driver::onLost() {
    // The port's own explanation is preferred. Only when it has none is the cause set to Lost for
    // the chosen device.
    if (m_port) m_problem = m_port->problem();
    if (m_problem.cause == Port_Cause::None) {
        m_problem.cause = Port_Cause::Lost;
        m_problem.device = portDevice(m_st).toStdString();
    }
    m_problem.port = portChoiceName(m_st);
    run(m_link.portLost());
}

std::string Link_Driver::causeOf(const Message& m, bool zh) const {
    if (m.text == &link_texts::Port_Error) return portCauseText(m_problem, zh);
    if (m.text == &link_texts::Fail_Connect) {
        Port_Problem p;
        p.cause = Port_Cause::No_Answer;
        p.device = portDevice(m_st).toStdString();
        p.port = portChoiceName(m_st);
        return portCauseText(p, zh);
    }
    return {};
}

void Link_Driver::run(const Link_Actions& actions) {
    for (const auto& a : actions) {
        switch (a.kind) {
        case Link_Action::Open_Port: {
            // A fresh port each time: the user may have chosen another since.
            if (m_port) m_port->close();
            m_port = makeLinkPort(m_st, this);
            connect(m_port.get(), &Link_Port::readyRead, this, &Link_Driver::onReadyRead);
            // The queued connection means a lost device is handled from the event loop, after the
            // port's own call has returned.
            connect(m_port.get(), &Link_Port::lost, this, &Link_Driver::onLost, Qt::QueuedConnection);
            bool ok = m_port->open();
            if (ok) m_st.Port_Error = false;
            else {
                // The port's reason is kept together with the user's choice, so a later Port_Error
                // message can name both.
                m_problem = m_port->problem();
                m_problem.port = portChoiceName(m_st);
            }
            // The link learns the result and its follow-up actions run before the rest of this
            // list.
            run(m_link.portOpened(ok));
            break;
        }
        case Link_Action::Port_Failed:
            m_st.Port_Error = true;
            // start() reads this flag to report the failed open.
            m_portFailed = true;
            break;
        case Link_Action::Close_Port:
            if (m_port) m_port->close();
            break;
        case Link_Action::Clear_Input:
            if (m_port) m_port->clearInput();
            break;
        case Link_Action::Clear_Output:
            if (m_port) m_port->clearOutput();
            break;
        case Link_Action::Send:
            if (m_port)
                m_port->write(QByteArray(reinterpret_cast<const char*>(a.bytes.data()),
                                         static_cast<qsizetype>(a.bytes.size())));
            break;
        // The action's timer number selects the slot, so only slots 1 to 3 ever run.
        case Link_Action::Start_Timer: m_timers[int(a.timer)].start(a.ms); break;
        case Link_Action::Stop_Timer: m_timers[int(a.timer)].stop(); break;
        case Link_Action::Progress: emit progress(a.percent, a.block); break;
        case Link_Action::Identified: emit identified(); break;
        case Link_Action::Show_Message: emit message(a.message); break;
        case Link_Action::Succeeded: emit succeeded(); break;
        case Link_Action::Failed: emit failed(a.message); break;
        case Link_Action::Close_Window: emit closeWindow(); break;
        }
    }
}

}  // namespace rm7b
