#include "link/radio_link.h"

#include <algorithm>

#include "image/record_map.h"
#include "link/link_texts.h"

namespace rm7b {

using A = Link_Action;

Link_Actions Radio_Link::take() {
    Link_Actions a;
    a.swap(m_out);
    return a;
}

// --- small steps ----------------------------------------------------------------

void Radio_Link::startTimer(Link_Timer t, int ms) {
    m_timerOn[idx(t)] = true;
    out().push_back({.kind = A::Start_Timer, .timer = t, .ms = ms});
}

void Radio_Link::stopTimer(Link_Timer t) {
    if (!m_timerOn[idx(t)]) return;
    m_timerOn[idx(t)] = false;
    out().push_back({.kind = A::Stop_Timer, .timer = t});
}

void Radio_Link::stopTimers() {
    stopTimer(Link_Timer::Send);
    stopTimer(Link_Timer::Reply);
    stopTimer(Link_Timer::Retry);
}

void Radio_Link::clearInput() {
    m_in.clear();
    m_inHead = 0;
    out().push_back({.kind = A::Clear_Input});
}

// The caller then moves on to a phase without the port.
void Radio_Link::closePort() {
    if (!portOpen()) return;
    m_in.clear();
    m_inHead = 0;
    out().push_back({.kind = A::Close_Port});
}

void Radio_Link::send(std::vector<std::uint8_t> bytes) {
    // Writing to a closed port would be an error.
    if (!portOpen()) return;
    out().push_back({.kind = A::Send, .bytes = std::move(bytes)});
}

std::uint8_t Radio_Link::takeByte() {
    std::uint8_t b = m_in[m_inHead++];
    if (m_inHead == m_in.size()) {
        m_in.clear();
        m_inHead = 0;
    }
    return b;
}

void Radio_Link::startSend() {
    m_sendPos = 0;
    m_frameSent = false;
    startTimer(Link_Timer::Send, Send_Delay_Ms);
}

void Radio_Link::fail(const Text_Row& text) {
    out().push_back({.kind = A::Failed, .message = {&text, Title::Prompt}});
}

// --- the phase machine -----------------------------------------------------------

// Every change of phase happens here; an event a phase does not expect leaves
// it as it is. The steps below only build, send and take frames.
void Radio_Link::handle(Event e, Direction d) {
    using enum Link_Phase;
    switch (e) {
    case Event::Start:
        if (Link_Busy() || m_phase == Opening) return;
        // Pressed again during the pause after a time-out: the new exchange
        // replaces the old one's pending retry.
        stopTimers();
        m_retryLeft = Retry_Count;
        m_dir = d;
        m_writeImage.clear();
        if (d == Direction::Write)
            for (int r = 0; r < Write_Blocks; ++r) m_writeImage.push_back(m_st.Mem_Data.record(r));
        if (portOpen()) {  // the power window, started again
            m_phase = Waking;
            sendWakeUp();
        } else {
            m_phase = Opening;
            out().push_back({.kind = A::Open_Port});  // continues in portOpened
        }
        return;
    case Event::Port_Opened:
        if (m_phase != Opening) return;
        m_in.clear();
        m_inHead = 0;
        out().push_back({.kind = A::Clear_Input});
        if (m_dir != Direction::Read) out().push_back({.kind = A::Clear_Output});
        m_phase = Waking;
        sendWakeUp();
        return;
    case Event::Port_Refused:
        if (m_phase != Opening) return;
        m_phase = Idle;
        out().push_back({.kind = A::Port_Failed});
        out().push_back({.kind = A::Show_Message, .message = {&link_texts::Port_Error, Title::Prompt}});
        return;
    case Event::Identified:
        if (m_phase != Waking) return;
        m_phase = Moving;
        stopTimer(Link_Timer::Reply);
        stopTimer(Link_Timer::Retry);
        sendFirstFrame();
        return;
    case Event::Last_Block:
        if (m_phase != Moving) return;
        stopTimers();
        finish();
        m_phase = Done;
        out().push_back({.kind = A::Succeeded});
        return;
    case Event::Acknowledged:
        if (!Hand_Done()) return;
        // The power window keeps the port open and the radio identified, so
        // the next change goes out at once.
        stopTimers();
        m_phase = Adjusting;
        return;
    case Event::Reply_Timeout:
        // Timer2 keeps ticking through the pause; the pause counts from its first tick.
        if (!portOpen()) return;
        stopTimer(Link_Timer::Send);
        startTimer(Link_Timer::Retry, Retry_Pause_Ms);
        closePort();
        m_phase = Pausing;
        return;
    case Event::Retry:
        if (m_phase != Pausing) return;
        stopTimers();
        if (m_retryLeft < 1) {
            m_phase = Failed;
            fail(link_texts::Fail_Connect);
            return;
        }
        --m_retryLeft;
        m_phase = Opening;  // the time-out closed the port
        out().push_back({.kind = A::Open_Port});
        return;
    case Event::Port_Lost:
        if (!portOpen()) return;
        stopTimers();
        closePort();  // nothing to close any more, but the owner lets go of it
        m_phase = Failed;
        out().push_back({.kind = A::Port_Failed});
        fail(link_texts::Port_Error);
        return;
    case Event::Watchdog:
        if (Hand_Done()) return;
        stopTimers();
        if (portOpen()) send({Leave_Adjust});
        closePort();
        if (m_phase != Done && m_phase != Failed) m_phase = Idle;
        out().push_back({.kind = A::Close_Window});
        return;
    case Event::Leave:
        stopTimers();
        if (portOpen() && m_dir == Direction::Adjust) send({Leave_Adjust});
        closePort();
        if (m_phase != Done && m_phase != Failed) m_phase = Idle;
        return;
    }
}

// Start_Link once the port is open: the wake-up frame, from block 0.
void Radio_Link::sendWakeUp() {
    clearInput();
    m_sendBuf.assign(Hand_Shake.begin(), Hand_Shake.end());
    m_blockNo = 0;
    m_blockTotal = m_dir == Direction::Read ? Read_Blocks : m_dir == Direction::Write ? Write_Blocks : 1;
    m_id.clear();
    startSend();
}

// Identified: the first request or write frame, or the power window's
// adjustment frame with the values just loaded.
void Radio_Link::sendFirstFrame() {
    switch (m_dir) {
    case Direction::Read: m_sendBuf = {Ack, Cmd_Read, 0x00, 0x00, 0x10}; break;
    case Direction::Write: {
        m_sendBuf = {Ack, Cmd_Write, 0x00, 0x00, 0x10};
        const auto& rec = m_writeImage[0];
        m_sendBuf.insert(m_sendBuf.end(), rec.begin(), rec.end());
        break;
    }
    case Direction::Adjust:
        m_sendBuf = adjustFrame();
        clearInput();
        startSend();
        clearInput();
        return;
    }
    m_blockNo = 1;
    startSend();
}

// The last block is in: a write says it is done, a read takes what came.
void Radio_Link::finish() {
    if (m_dir == Direction::Write) send({End_Write});
    closePort();
    if (m_dir == Direction::Read) {
        copyReadImage();
        out().push_back({.kind = A::Progress, .percent = 100, .block = m_blockNo});
    }
}

// --- what the owner reports ------------------------------------------------------------

Link_Actions Radio_Link::start(Direction d) {
    handle(Event::Start, d);
    return take();
}

Link_Actions Radio_Link::portOpened(bool ok) {
    handle(ok ? Event::Port_Opened : Event::Port_Refused);
    return take();
}

Link_Actions Radio_Link::tick(Link_Timer t) {
    if (!m_timerOn[idx(t)]) return {};  // a tick already queued when the timer stopped
    switch (t) {
    case Link_Timer::Send: sendTimerTick(); break;
    case Link_Timer::Reply: handle(Event::Reply_Timeout); break;
    case Link_Timer::Retry: handle(Event::Retry); break;
    }
    return take();
}

Link_Actions Radio_Link::portLost() {
    handle(Event::Port_Lost);
    return take();
}

Link_Actions Radio_Link::watchdog() {
    handle(Event::Watchdog);
    return take();
}

Link_Actions Radio_Link::leave() {
    handle(Event::Leave);
    return take();
}

// The whole frame leaves on the first tick; the radio then has 1000 ms.
void Radio_Link::sendTimerTick() {
    if (m_sendPos < m_sendBuf.size())
        send(std::vector<std::uint8_t>(m_sendBuf.begin() + static_cast<std::ptrdiff_t>(m_sendPos), m_sendBuf.end()));
    m_sendPos = m_sendBuf.size();
    startTimer(Link_Timer::Reply, Reply_Timeout_Ms);
    stopTimer(Link_Timer::Send);
    m_frameSent = true;
}

// --- receiving ------------------------------------------------------------------------

Link_Actions Radio_Link::received(std::span<const std::uint8_t> bytes) {
    if (!portOpen()) return {};
    // The port's input buffer holds 1024 bytes; what does not fit is lost.
    std::size_t room = Input_Buffer_Size - waiting();
    m_in.insert(m_in.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(room, bytes.size())));
    onReceive();
    return take();
}

void Radio_Link::onReceive() {
    if (Hand_Done() && m_dir != Direction::Read) {
        // One byte per receive event; each waiting byte is its own event here,
        // so an acknowledge behind a stray byte is not left lying in the buffer.
        // An acknowledge before the frame left (a doubled one) is dropped.
        while (Hand_Done() && waiting() > 0) {
            std::uint8_t b = takeByte();
            if (b == Ack && m_frameSent) writeStep();
        }
        return;
    }
    if (Hand_Done()) {
        if (waiting() > Reply_Length - 1) readStep();
        return;
    }
    if (waiting() > Id_Length - 1 || !m_id.empty()) identify();
}

void Radio_Link::readStep() {
    stopTimer(Link_Timer::Reply);
    auto& row = m_rx[static_cast<std::size_t>(m_blockNo)];
    for (auto& b : row) b = takeByte();
    clearInput();
    send({Ack});
    if (m_blockNo < m_blockTotal) {
        auto [hi, lo] = blockAddress(m_blockNo);
        m_sendBuf = {Cmd_Read, hi, lo, 0x10};
        ++m_blockNo;
        startSend();
        out().push_back({.kind = A::Progress, .percent = m_blockNo * 100 / 257, .block = m_blockNo});
        return;
    }
    handle(Event::Last_Block);
}

void Radio_Link::writeStep() {
    stopTimer(Link_Timer::Reply);
    if (m_dir == Direction::Adjust) {
        handle(Event::Acknowledged);
        return;
    }
    if (m_blockNo >= m_blockTotal) {
        handle(Event::Last_Block);
        return;
    }
    out().push_back({.kind = A::Progress, .percent = m_blockNo * 100 / Write_Blocks, .block = m_blockNo - 1});
    auto [hi, lo] = blockAddress(m_blockNo);
    m_sendBuf = {Cmd_Write, hi, lo, 0x10};
    const auto& rec = m_writeImage[static_cast<std::size_t>(m_blockNo)];
    m_sendBuf.insert(m_sendBuf.end(), rec.begin(), rec.end());
    ++m_blockNo;
    startSend();
}

// The identification: 14 bytes, searched for "RM8B-" starting below offset 10.
// The band letter follows the text; when the text ends the 14 bytes (offset 9)
// the letter is the next byte to arrive. The power window also needs the six
// values after it, taken the same way.
void Radio_Link::identify() {
    if (m_id.empty())
        for (int k = 0; k < Id_Length; ++k) m_id.push_back(takeByte());

    int offset = -1;
    for (int o = 0; o + static_cast<int>(Id_Text.size()) <= static_cast<int>(m_id.size()) && o < 10; ++o)
        if (std::equal(Id_Text.begin(), Id_Text.end(), m_id.begin() + o)) {
            offset = o;
            break;
        }
    if (offset >= 0) {
        std::size_t need = static_cast<std::size_t>(offset) +
                           (m_dir == Direction::Adjust ? Id_Power_Offset + 6 : Id_Text.size() + 1);
        while (m_id.size() < need && waiting() > 0) m_id.push_back(takeByte());
        if (m_id.size() < need) return;  // the rest is still on its way
    }
    bool ok = offset >= 0;
    if (ok) {
        int model = m_id[static_cast<std::size_t>(offset) + Id_Text.size()] == 'U' ? 1 : 0;
        if (model != m_st.Cur_Model) {
            out().push_back({.kind = A::Show_Message, .message = {&link_texts::Band_Mismatch, Title::Prompt_Capital}});
            ok = false;
        }
    }
    clearInput();
    std::vector<std::uint8_t> id;
    id.swap(m_id);
    if (!ok) return;  // the reply time-out takes its course

    if (m_dir == Direction::Adjust) {
        for (int k = 0; k < 6; ++k)
            m_st.Mem_Data(Rec::Power_Adjust, Power::Low + k) =
                id[static_cast<std::size_t>(offset + Id_Power_Offset + k)];
        out().push_back({.kind = A::Identified});
    }
    handle(Event::Identified);
}

void Radio_Link::copyReadImage() {
    for (int k = 1; k <= Rec::Read_Last + 1; ++k)
        for (int j = 0; j < Record_Size; ++j)
            m_st.Mem_Data(k - 1, j) = m_rx[static_cast<std::size_t>(k)][static_cast<std::size_t>(Reply_Data_Offset + j)];
}

// --- the power window ---------------------------------------------------------------

std::vector<std::uint8_t> Radio_Link::adjustFrame() const {
    std::vector<std::uint8_t> f{Ack};
    f.insert(f.end(), Adjust_Head.begin(), Adjust_Head.end());
    const auto& rec = m_st.Mem_Data.record(Rec::Power_Adjust);
    f.insert(f.end(), rec.begin(), rec.end());
    return f;
}

Link_Actions Radio_Link::sendAdjust() {
    if (!Hand_Done() || m_dir != Direction::Adjust) return {};
    m_sendBuf = adjustFrame();
    clearInput();
    startSend();
    clearInput();
    return take();
}

}  // namespace rm7b
