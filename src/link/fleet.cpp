/*
 * Keeps where each port of a multi-radio write stands and turns that into status lines, a result
 * table and a summary. The owner reports each link's events through connecting, progress, written,
 * verified and failed; each goes through open, so once a port is Written, Verified or Failed,
 * later reports for it change nothing. A port moves from Waiting through Connecting and Writing,
 * optionally Verifying, to a finished stage. The text functions only read these fields, and
 * choosePortName maps a typed port name onto the shared Working_State.
 */
#include "link/fleet.h"

#include <cstdio>

#include "link/fleet_texts.h"
#include "link/link_texts.h"
#include "link/verify_texts.h"

namespace rm7b {

std::string Fleet_Port::label() const {
    // A device equal to the name adds nothing, so "virtual" with device "virtual" shows as
    // "virtual" alone.
    if (device.empty() || device == name) return name;
    return name + " (" + device + ")";
}

int Fleet::add(std::string name, std::string device) {
    Fleet_Port p;
    p.name = std::move(name);
    p.device = std::move(device);
    m_ports.push_back(std::move(p));
    // Ports are only appended, so this index stays the port's handle for every later report;
    // repeated names are not checked.
    return static_cast<int>(m_ports.size()) - 1;
}

Fleet_Port* Fleet::open(int i) {
    if (i < 0 || i >= static_cast<int>(m_ports.size())) return nullptr;
    auto& p = m_ports[static_cast<std::size_t>(i)];
    // Null for an index out of range or a finished port; every reporter returns early on null,
    // which makes late reports harmless.
    return p.finished() ? nullptr : &p;
}

void Fleet::connecting(int i) {
    if (auto* p = open(i)) {
        p->stage = Fleet_Stage::Connecting;
        p->percent = 0;
    }
}

void Fleet::progress(int i, int percent, int block) {
    auto* p = open(i);
    // Progress from the read back must not pull a verifying port back to Writing.
    if (!p || p->stage == Fleet_Stage::Verifying) return;
    // Blocks only move once the radio identified as the image's band.
    p->stage = Fleet_Stage::Writing;
    p->band = m_model;
    p->percent = percent;
    p->block = block;
    // Stays set until written clears it, so a failure after any acknowledged block is reported as
    // possibly partial.
    p->partial = true;
}

void Fleet::written(int i, double seconds) {
    auto* p = open(i);
    if (!p) return;
    p->band = m_model;
    p->percent = 100;
    p->partial = false;
    // Verifying is not finished, so with verify on the port still takes the verified or failed
    // report that follows.
    p->stage = m_verify ? Fleet_Stage::Verifying : Fleet_Stage::Written;
    p->seconds = seconds;
}

void Fleet::verified(int i, const Verify_Result& r, double seconds) {
    auto* p = open(i);
    if (!p) return;
    p->seconds = seconds;
    if (r.equal()) {
        p->stage = Fleet_Stage::Verified;
    } else {
        p->stage = Fleet_Stage::Failed;
        p->fault = Fleet_Fault::Verify_Mismatch;
        // Copied so faultText can later name the differing channels and settings.
        p->mismatch = r;
    }
}

void Fleet::failed(int i, Fleet_Fault f, double seconds) {
    auto* p = open(i);
    if (!p) return;
    p->stage = Fleet_Stage::Failed;
    p->fault = f;
    p->seconds = seconds;
    p->percent = 0;
    // Partial stays as progress left it. Only two bands exist, so with model 1 a band fault
    // records 0 (VHF).
    if (f == Fleet_Fault::Other_Band) p->band = 1 - m_model;
}

bool Fleet::running() const {
    for (const auto& p : m_ports)
        if (!p.finished()) return true;
    return false;
}

int Fleet::succeededCount() const {
    int n = 0;
    for (const auto& p : m_ports) n += p.succeeded();
    return n;
}

bool Fleet::anyWritten() const {
    // Besides succeeded ports, a port that is verifying or failed with either verify fault counts
    // as having taken the image.
    for (const auto& p : m_ports)
        if (p.succeeded() || p.stage == Fleet_Stage::Verifying || p.fault == Fleet_Fault::Verify_Mismatch ||
            p.fault == Fleet_Fault::Verify_No_Read)
            return true;
    return false;
}

Fleet_Fault faultOf(const Text_Row* message, bool portOpened) {
    // Compares addresses, not texts: the message must point at the catalogue row itself for a band
    // or port fault to be recognised.
    if (message == &link_texts::Band_Mismatch) return Fleet_Fault::Other_Band;
    if (message == &link_texts::Port_Error) return portOpened ? Fleet_Fault::Port_Lost : Fleet_Fault::Port_Not_Open;
    return Fleet_Fault::No_Answer;
}

std::string bandText(int band) { return band == 0 ? "VHF" : band == 1 ? "UHF" : "-"; }

namespace {

std::string faultText(const Fleet_Port& p, bool zh) {
    using namespace link_texts;
    std::string why;
    switch (p.fault) {
    case Fleet_Fault::None:
    // None shares the no-answer text, so a failed port without a recorded fault still gets a
    // reason.
    case Fleet_Fault::No_Answer: why = Fleet_No_Answer.pick(zh); break;
    case Fleet_Fault::Other_Band:
        // With band 0 the English reads "the radio is VHF, not of this image's band".
        why = std::string(Fleet_Other_Band_Head.pick(zh)) + bandText(p.band) + std::string(Fleet_Other_Band_Tail.pick(zh));
        break;
    case Fleet_Fault::Port_Not_Open: why = Fleet_Port_Not_Open.pick(zh); break;
    case Fleet_Fault::Port_Lost: why = Fleet_Port_Lost.pick(zh); break;
    case Fleet_Fault::Verify_No_Read: why = Fleet_Verify_No_Read.pick(zh); break;
    case Fleet_Fault::Same_Device: why = Fleet_Same_Device.pick(zh); break;
    case Fleet_Fault::Stopped: why = Fleet_Stopped.pick(zh); break;
    case Fleet_Fault::Verify_Mismatch: {
        why = Fleet_Verify_Mismatch.pick(zh);
        const auto& r = p.mismatch;
        if (!r.channels.empty())
            why += std::string((r.channels.size() == 1 ? Verify_Channel : Verify_Channels).pick(zh)) +
                   channelList(r.channels, zh);
        // The joining word appears only when both channels and settings differ.
        if (!r.channels.empty() && r.settings) why += Verify_And.pick(zh);
        if (r.settings) why += Verify_Settings.pick(zh);
        break;
    }
    }
    // Added after any fault, so a port fault in mid-write also warns of a partial image.
    if (p.partial) why += Fleet_Partial.pick(zh);
    return why;
}

}  // namespace

std::string fleetStatusText(const Fleet_Port& p, bool zh) {
    using namespace link_texts;
    switch (p.stage) {
    case Fleet_Stage::Waiting: return std::string(Fleet_Waiting.pick(zh));
    case Fleet_Stage::Connecting: return std::string(Connecting.pick(zh));
    case Fleet_Stage::Writing: return writingText(p.block, zh);
    case Fleet_Stage::Verifying: return std::string(Fleet_Verifying.pick(zh));
    // Finished stages go to fleetResultText, whose default returns here only for unfinished
    // stages, so the two never loop.
    default: return fleetResultText(p, zh);
    }
}

std::string fleetResultText(const Fleet_Port& p, bool zh) {
    using namespace link_texts;
    switch (p.stage) {
    case Fleet_Stage::Written: return std::string(Fleet_Written.pick(zh));
    case Fleet_Stage::Verified: return std::string(Fleet_Verified.pick(zh));
    case Fleet_Stage::Failed: return std::string(Fleet_Failed.pick(zh)) + faultText(p, zh);
    default: return fleetStatusText(p, zh);
    }
}

std::vector<Fleet_Row> fleetTableRows(const Fleet& f, bool zh) {
    using namespace link_texts;
    std::vector<Fleet_Row> rows{{std::string(Fleet_Head_Port.pick(zh)), std::string(Fleet_Head_Band.pick(zh)),
                                 std::string(Fleet_Head_Result.pick(zh)), std::string(Fleet_Head_Seconds.pick(zh))}};
    for (const auto& p : f.ports()) {
        char secs[32];
        // One decimal: 12.345 seconds shows as "12.3".
        std::snprintf(secs, sizeof secs, "%.1f", p.seconds);
        rows.push_back({p.label(), bandText(p.band), fleetResultText(p, zh), secs});
    }
    return rows;
}

int displayWidth(std::string_view s) {
    int w = 0;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        // Byte count comes from the lead byte; the mask below keeps its payload bits (0x1F, 0x0F
        // or 0x07), and a sequence cut off by the text's end decodes from the bytes present.
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (len > 1) {
            cp = c & (0x7F >> len);
            for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                    (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                    (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                    (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
        // "端口" is two 3-byte characters in the CJK range, so it measures 4 columns, as "Port"
        // does.
        w += wide ? 2 : 1;
        i += static_cast<std::size_t>(len);
    }
    return w;
}

std::string fleetTableText(const Fleet& f, bool zh) {
    auto rows = fleetTableRows(f, zh);
    std::array<int, 4> width{};
    for (const auto& r : rows)
        for (std::size_t c = 0; c < r.size(); ++c) width[c] = std::max(width[c], displayWidth(r[c]));
    std::string out;
    for (const auto& r : rows) {
        std::string line;
        for (std::size_t c = 0; c < r.size(); ++c) {
            int pad = width[c] - displayWidth(r[c]);
            // Pad is never negative, since each width is the maximum over the same cells, header
            // included.
            if (c == 3) line += std::string(static_cast<std::size_t>(pad), ' ') + r[c];  // seconds right-aligned
            else line += r[c] + std::string(static_cast<std::size_t>(pad), ' ');
            if (c + 1 < r.size()) line += "  ";
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string fleetSummary(const Fleet& f, bool zh) {
    using namespace link_texts;
    auto ok = std::to_string(f.succeededCount());
    auto all = std::to_string(f.ports().size());
    // Chinese names the total before the successes; English the other way round.
    if (zh) return all + std::string(Fleet_Summary_A.pick(zh)) + ok + std::string(Fleet_Summary_B.pick(zh));
    return ok + std::string(Fleet_Summary_A.pick(zh)) + all + std::string(Fleet_Summary_B.pick(zh));
}

void choosePortName(const std::string& port, Working_State& st) {
    // Only exactly "COM1" to "COM8" pick a numbered port; "COM9", "COM10" or "com3" become a
    // device path, and Comm_Port keeps its old value.
    if (port.size() == 4 && port.compare(0, 3, "COM") == 0 && port[3] >= '1' && port[3] <= '8') {
        st.Comm_Port = port[3] - '0';
        st.Port_Device.clear();
    } else {
        st.Port_Device = port;
    }
}

}  // namespace rm7b
