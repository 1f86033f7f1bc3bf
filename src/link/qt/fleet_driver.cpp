/*
 * Runs one Link_Driver per port on the caller's event loop and records each port's stage in the
 * Fleet, emitting changed(i) every time. Each unit has its own copy of the working state. A port
 * moves through startPort, then linkEnded. With verify, it then moves after a single-shot pause
 * through startVerify and verifyEnded. Ends that record a result call checkFinished, which emits
 * finished once, when the Fleet no longer reports any port running. An index i names the same port
 * in m_units and in the Fleet, since both are filled in the order of the ports.
 */
#include "link/qt/fleet_driver.h"

#include <QTimer>
#include <algorithm>

#include "link/link_texts.h"
#include "link/qt/link_port.h"

namespace rm7b {

Fleet_Driver::Fleet_Driver(QObject* parent) : QObject(parent) {}

// Links still running are told to leave before their owners are destroyed.
Fleet_Driver::~Fleet_Driver() {
    for (auto& u : m_units) {
        if (u.link) u.link->leave();
        if (u.reader) u.reader->leave();
    }
}

void Fleet_Driver::start(const Working_State& prepared, const std::vector<std::string>& ports, bool verify) {
    // A batch still running is stopped first, so its links leave and its unfinished ports end as
    // Stopped before the units are replaced.
    stop();
    m_units.clear();
    m_fleet = Fleet(prepared.Cur_Model, verify);
    for (const auto& name : ports) {
        Unit u;
        u.state = std::make_unique<Working_State>(prepared);
        // Each unit's copy gets its own port choice, and the device it resolves to is recorded
        // with the name in the Fleet.
        choosePortName(name, *u.state);
        QString device = portDevice(*u.state);
        m_fleet.add(name, device.toStdString());
        m_units.push_back(std::move(u));
    }
    m_finished = false;
    m_clock.start();
    // Two links on one device would mix their frames on the one radio: the
    // first port naming a device writes it, the others stay out.
    std::vector<std::string> devices;
    for (int i = 0; i < static_cast<int>(m_units.size()); ++i) {
        const auto& p = m_fleet.port(i);
        // A name standing for no device is compared by the name itself.
        std::string device = p.device.empty() ? p.name : p.device;
        if (std::find(devices.begin(), devices.end(), device) != devices.end()) {
            fail(i, Fleet_Fault::Same_Device);
            continue;
        }
        devices.push_back(device);
        startPort(i);
    }
    // This covers a batch in which every port failed at once, or an empty list of ports.
    checkFinished();
}

void Fleet_Driver::startPort(int i) {
    auto& u = m_units[static_cast<std::size_t>(i)];
    u.link = std::make_unique<Link_Driver>(*u.state);
    Link_Driver* link = u.link.get();
    connect(link, &Link_Driver::progress, this, [this, i](int percent, int block) {
        // Any progress shows the port is open. Whether the port ever opened later decides the
        // fault of a failed link.
        m_units[static_cast<std::size_t>(i)].opened = true;
        m_fleet.progress(i, percent, block);
        emit changed(i);
    });
    // The link's messages: the band is wrong (retrying cannot change that)
    // or the port did not open. Either ends this radio.
    connect(link, &Link_Driver::message, this, [this, i](Message m) { linkEnded(i, false, m.text); });
    connect(link, &Link_Driver::failed, this, [this, i](Message m) { linkEnded(i, false, m.text); });
    connect(link, &Link_Driver::succeeded, this, [this, i] { linkEnded(i, true, nullptr); });
    m_fleet.connecting(i);
    emit changed(i);
    // A failed start has already emitted its message, and so has already ended this port through
    // linkEnded. In that case opened stays false.
    if (link->start(Radio_Link::Direction::Write)) u.opened = true;
}

void Fleet_Driver::linkEnded(int i, bool ok, const Text_Row* message) {
    auto& u = m_units[static_cast<std::size_t>(i)];
    // A link may report its end more than once (a message, then failed). Only the first report
    // counts.
    if (m_fleet.port(i).finished()) return;
    if (!ok) {
        // The flag is read before the unit is failed, and the fault recorded depends on both the
        // message and whether the port ever opened.
        bool opened = u.opened;
        // A link that is still retrying is told to stop; leave() from inside
        // its own signal is safe, but is done once the signal returns.
        QTimer::singleShot(0, this, [this, i] {
            auto& unit = m_units[static_cast<std::size_t>(i)];
            if (unit.link) unit.link->leave();
        });
        fail(i, faultOf(message, opened));
        return;
    }
    // The time is recorded in seconds since the batch started.
    m_fleet.written(i, m_clock.elapsed() / 1000.0);
    emit changed(i);
    if (m_fleet.verify()) QTimer::singleShot(Verify_Pause_Ms, this, [this, i] { startVerify(i); });
    checkFinished();
}

void Fleet_Driver::startVerify(int i) {
    auto& u = m_units[static_cast<std::size_t>(i)];
    if (m_fleet.port(i).finished()) return;  // stopped during the pause
    // The read-back goes into a separate copy, so the written image in state stays available to
    // compare Mem_Data with.
    u.back = std::make_unique<Working_State>(*u.state);
    u.reader = std::make_unique<Link_Driver>(*u.back);
    Link_Driver* reader = u.reader.get();
    connect(reader, &Link_Driver::succeeded, this, [this, i] { verifyEnded(i, true); });
    connect(reader, &Link_Driver::failed, this, [this, i] { verifyEnded(i, false); });
    connect(reader, &Link_Driver::message, this, [this, i] { verifyEnded(i, false); });
    // If the reader cannot start, its message has already called verifyEnded. A second call
    // returns at once once the Fleet counts the port as finished.
    if (!reader->start(Radio_Link::Direction::Read)) verifyEnded(i, false);
}

void Fleet_Driver::verifyEnded(int i, bool ok) {
    auto& u = m_units[static_cast<std::size_t>(i)];
    if (m_fleet.port(i).finished()) return;
    double secs = m_clock.elapsed() / 1000.0;
    if (ok) {
        m_fleet.verified(i, compareWritten(u.state->Mem_Data, u.back->Mem_Data), secs);
    } else {
        QTimer::singleShot(0, this, [this, i] {
            auto& unit = m_units[static_cast<std::size_t>(i)];
            if (unit.reader) unit.reader->leave();
        });
        m_fleet.failed(i, Fleet_Fault::Verify_No_Read, secs);
    }
    emit changed(i);
    checkFinished();
}

void Fleet_Driver::fail(int i, Fleet_Fault f) {
    m_fleet.failed(i, f, m_clock.elapsed() / 1000.0);
    emit changed(i);
    checkFinished();
}

// Each link and reader is told to leave. Each port without a result ends as Stopped, and this can
// emit finished from inside the loop.
void Fleet_Driver::stop() {
    for (int i = 0; i < static_cast<int>(m_units.size()); ++i) {
        auto& u = m_units[static_cast<std::size_t>(i)];
        if (u.link) u.link->leave();
        if (u.reader) u.reader->leave();
        if (!m_fleet.port(i).finished()) fail(i, Fleet_Fault::Stopped);
    }
}

void Fleet_Driver::checkFinished() {
    // m_finished keeps finished from being emitted twice. start() resets it.
    if (m_finished || m_fleet.running()) return;
    m_finished = true;
    emit finished();
}

}  // namespace rm7b
