/*
 * Simulates a serial port wired to an in-process virtual radio. Each port binds to one shared
 * Virtual_Line. It queues written bytes and the radio's answers as events in a multimap keyed by
 * nanoseconds on its own clock. A single-shot precise timer then delivers the due events in order.
 * Paced lines delay each direction separately, and a generation counter, bumped by close and
 * clearOutput, stops a runDue pass from delivering stale events.
 */
#include "link/qt/virtual_port.h"

#include "image/working_state.h"
#include "link/virtual_radio.h"

#include <algorithm>
#include <array>

namespace rm7b {

namespace {
// 10,000,000,000 / 9600 gives 1,041,666 ns per byte, about 1.04 ms.
constexpr qint64 Byte_Ns = 10'000'000'000LL / 9600;  // 10 bits at 9600 baud
}

Virtual_Line& virtualLine(int k) {
    static std::array<Virtual_Line, Virtual_Radios> lines;
    auto& line = lines.at(static_cast<std::size_t>(std::clamp(k, 1, Virtual_Radios) - 1));
    if (!line.radio) line.radio = std::make_unique<Virtual_Radio>(1);
    return line;
}

int virtualIndex(const std::string& device) {
    if (device == Virtual_Port) return 1;
    const std::string head = Virtual_Port + "-";
    if (device.size() != head.size() + 1 || device.compare(0, head.size(), head) != 0) return 0;
    int k = device.back() - '0';
    return k >= 2 && k <= Virtual_Radios ? k : 0;
}

std::string virtualName(int k) { return k <= 1 ? Virtual_Port : Virtual_Port + "-" + std::to_string(k); }

Virtual_Link_Port::Virtual_Link_Port(const Working_State& st, QObject* parent)
    : Link_Port(parent), m_st(st), m_line(std::max(1, virtualIndex(st.Port_Device))) {
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Virtual_Link_Port::runDue);
}

Virtual_Link_Port::~Virtual_Link_Port() { close(); }

bool Virtual_Link_Port::open() {
    auto& line = virtualLine(m_line);
    m_problem = {};
    // The port that already holds the line may open it again.
    if (line.radio->unplugged || (line.holder && line.holder != this)) {
        // Another window holds the virtual radio; an unplugged one is not there.
        m_problem.cause = line.radio->unplugged ? Port_Cause::Lost : Port_Cause::Busy;
        m_problem.device = Virtual_Port;
        return false;
    }
    line.holder = this;
    if (line.followModel) line.radio->becomeModel(m_st.Cur_Model);
    m_open = true;
    m_rx.clear();
    return true;
}

void Virtual_Link_Port::close() {
    // What was handed to the port still reaches the radio (the end byte of a
    // write, the power window's goodbye); its answers go nowhere.
    auto pending = std::move(m_events);
    m_events.clear();
    m_open = false;
    m_rx.clear();
    // Releases the line only if this port holds it.
    if (virtualLine(m_line).holder == this) virtualLine(m_line).holder = nullptr;
    for (auto& [when, e] : pending)
        if (e.toRadio) {
            auto* data = reinterpret_cast<const std::uint8_t*>(e.bytes.constData());
            virtualLine(m_line).radio->receive({data, static_cast<std::size_t>(e.bytes.size())});
        }
    // Stops a runDue loop that is in progress, since close can be reached from toRadio.
    ++m_generation;
    m_timer.stop();
}

void Virtual_Link_Port::clearOutput() {
    m_events.clear();
    ++m_generation;
}

QByteArray Virtual_Link_Port::readAll() {
    QByteArray out;
    out.swap(m_rx);
    return out;
}

void Virtual_Link_Port::at(qint64 ns, Event e) {
    m_events.emplace(ns, std::move(e));
    arm();
}

void Virtual_Link_Port::arm() {
    if (m_events.empty()) return;
    qint64 wait = m_events.begin()->first - m_clock.nsecsElapsed();
    // Rounds the wait up to whole milliseconds. For example, 1,041,666 ns gives 2 ms, and an
    // overdue event gives 0.
    m_timer.start(static_cast<int>(std::max<qint64>(0, (wait + 999'999) / 1'000'000)));
}

void Virtual_Link_Port::runDue() {
    quint64 gen = m_generation;
    // A readyRead handler or toRadio may close the port or clear the output mid-loop. The
    // generation check ends the pass and skips re-arming.
    while (!m_events.empty() && m_events.begin()->first <= m_clock.nsecsElapsed() && gen == m_generation) {
        Event e = std::move(m_events.begin()->second);
        m_events.erase(m_events.begin());
        if (e.toRadio) {
            toRadio(e.bytes);
        } else if (m_open) {
            m_rx.append(e.bytes);
            emit readyRead();
        }
    }
    if (gen == m_generation) arm();
}

void Virtual_Link_Port::write(const QByteArray& bytes) {
    if (!m_open) return;
    bool paced = virtualLine(m_line).paced;
    qint64 now = m_clock.nsecsElapsed();
    // For example, 5 bytes written onto a free wire arrive at now + 5,208,330 ns. A second write
    // before then queues behind m_inFree.
    qint64 arrive = paced ? std::max(now, m_inFree) + bytes.size() * Byte_Ns : now;
    m_inFree = arrive;
    at(arrive, {true, bytes});
}

void Virtual_Link_Port::toRadio(const QByteArray& bytes) {
    auto& line = virtualLine(m_line);
    auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    auto answer = line.radio->receive({data, static_cast<std::size_t>(bytes.size())});
    // When the radio reports itself unplugged, its answer is dropped and the port closes and emits
    // lost.
    if (line.radio->unplugged) {
        close();
        emit lost();
        return;
    }
    if (answer.empty()) return;
    qint64 now = m_clock.nsecsElapsed();
    // Answers use their own m_outFree, so traffic to and from the radio can overlap.
    qint64 done = line.paced ? std::max(now, m_outFree) + static_cast<qint64>(answer.size()) * Byte_Ns : now;
    m_outFree = done;
    QByteArray reply(reinterpret_cast<const char*>(answer.data()), static_cast<qsizetype>(answer.size()));
    at(done, {false, reply});
}

}  // namespace rm7b
