/*
 * Simulates the radio at the far end of the link. Its memory is a byte array seeded from the
 * model's start image. receive buffers the bytes it is sent and answers frame by frame. A wake-up
 * frame returns the identification and enters programming mode. Read, write and adjust frames then
 * act on memory or on the power bytes, until end-write or leave-adjust ends the mode. The faults
 * fields silence, drop, shorten, corrupt or unplug the link after set counts, and the counters
 * record what took place.
 */
#include "link/virtual_radio.h"

#include <algorithm>

#include "image/band.h"
#include "image/defaults.h"
#include "image/record_map.h"
#include "image/working_state.h"
#include "link/radio_link.h"
#include "settings/model_rules.h"

namespace rm7b {

namespace {
// The program's start image of a model as the radio's memory.
std::array<std::uint8_t, Virtual_Radio::Memory_Size> startMemory(int model) {
    Memory_Image img = startImage(model);
    std::array<std::uint8_t, Virtual_Radio::Memory_Size> memory{};
    // Memory_Size / Record_Size whole records are copied, with record r starting at byte r *
    // Record_Size.
    for (int r = 0; r < Virtual_Radio::Memory_Size / Record_Size; ++r)
        std::copy_n(img.record(r).begin(), Record_Size, memory.begin() + r * Record_Size);
    return memory;
}
}  // namespace

Virtual_Radio::Virtual_Radio(int m) : model(m), memory(startMemory(m)) {}

void Virtual_Radio::becomeModel(int m) {
    if (m == model) return;
    // The first switch parks a fresh start memory for the new model. Each later switch swaps the
    // two memories, so switching back restores what the other model held.
    if (!m_parked) m_parked = startMemory(m);
    std::swap(memory, *m_parked);
    model = m;
}

std::vector<std::uint8_t> Virtual_Radio::identification() const {
    // Gives 'U' for model 1 and 'V' otherwise. faults.wrongBand flips that choice through the !=
    // on the two booleans.
    int letter = (model == 1) != faults.wrongBand ? 'U' : 'V';
    std::vector<std::uint8_t> id(Id_Text.begin(), Id_Text.end());
    id.push_back(static_cast<std::uint8_t>(letter));
    id.push_back(0x00);
    id.insert(id.end(), power.begin(), power.end());
    id.push_back(0x00);  // 14 bytes
    return id;
}

void Virtual_Radio::reply(std::vector<std::uint8_t>& out, std::vector<std::uint8_t> bytes) {
    // With silentAfter 3, replies stop from the fourth data frame, because the counters are raised
    // before reply runs. Each lost reply uses up one of lostReplies.
    if (faults.silent || unplugged) return;
    if (faults.silentAfter >= 0 && framesWritten + blocksRead > faults.silentAfter) return;
    if (faults.lostReplies > 0) {
        --faults.lostReplies;
        return;
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Counts a data frame and pulls the cable when its time has come.
bool Virtual_Radio::dataFrame() {
    // The check runs before the frame is counted. With unplugAfter 2, the third data frame finds 2
    // already counted and pulls the cable, so that frame is neither stored nor answered.
    if (faults.unplugAfter >= 0 && framesWritten + blocksRead >= faults.unplugAfter) unplugged = true;
    return !unplugged;
}

std::vector<std::uint8_t> Virtual_Radio::receive(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    if (unplugged) return out;
    m_buf.insert(m_buf.end(), bytes.begin(), bytes.end());
    auto drop = [&](std::size_t n) { m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<std::ptrdiff_t>(n)); };

    while (!m_buf.empty()) {
        // The wake-up frame is recognised in any state (a retry starts afresh).
        if (m_buf[0] == Hand_Shake[0]) {
            // A partial wake-up frame waits for more bytes. A matching first byte that starts a
            // different frame falls through to the command handling.
            if (m_buf.size() < Hand_Shake.size()) break;
            if (std::equal(Hand_Shake.begin(), Hand_Shake.end(), m_buf.begin())) {
                drop(Hand_Shake.size());
                ++wakeUps;
                m_programming = true;
                std::vector<std::uint8_t> id;
                // faults.noise lowercase letters from a linear congruential step come before the
                // identification. The seed carries over between wake-ups.
                for (int k = 0; k < faults.noise; ++k) {
                    m_noiseSeed = m_noiseSeed * 1103515245u + 12345u;
                    id.push_back(static_cast<std::uint8_t>('a' + (m_noiseSeed >> 16) % 26));
                }
                auto text = identification();
                id.insert(id.end(), text.begin(), text.end());
                reply(out, std::move(id));
                continue;
            }
        }
        // Outside programming mode, bytes are discarded one at a time until a wake-up frame
        // arrives.
        if (!m_programming) {
            drop(1);
            continue;
        }
        std::uint8_t cmd = m_buf[0];
        if (cmd == Cmd_Read) {
            if (m_buf.size() < 4) break;
            // The big-endian address in bytes 1 and 2 wraps into the memory through % Memory_Size.
            int addr = (m_buf[1] << 8 | m_buf[2]) % Memory_Size;
            drop(4);
            if (!dataFrame()) break;
            ++blocksRead;
            std::vector<std::uint8_t> r{Cmd_Write, static_cast<std::uint8_t>(addr >> 8),
                                        static_cast<std::uint8_t>(addr & 0xFF), 0x10, 0x00};
            r.insert(r.end(), memory.begin() + addr, memory.begin() + addr + 16);
            // For as many replies as shortReplies counts, the last data byte is removed.
            if (faults.shortReplies > 0) {
                --faults.shortReplies;
                r.pop_back();
            }
            reply(out, std::move(r));
        } else if (cmd == Cmd_Write) {
            if (m_buf.size() < 20) break;
            int addr = (m_buf[1] << 8 | m_buf[2]) % Memory_Size;
            if (!dataFrame()) break;
            std::copy_n(m_buf.begin() + 4, 16, memory.begin() + addr);
            // Once stored, Record_Size bytes from the written address are inverted, so a later
            // read-back of that block differs from what was sent.
            if (addr / Record_Size == faults.badStoreBlock)
                for (int k = 0; k < Record_Size; ++k) memory[addr + k] = static_cast<std::uint8_t>(~memory[addr + k]);
            drop(20);
            ++framesWritten;
            std::uint8_t ack = Ack;
            // For as many frames as wrongAcks counts, the acknowledge is replaced by 0x15.
            if (faults.wrongAcks > 0) {
                --faults.wrongAcks;
                ack = 0x15;
            }
            reply(out, {ack});
        } else if (cmd == Adjust_Head[0]) {
            if (m_buf.size() < 20) break;
            // The 16 data bytes are kept as lastAdjust. The first 6 become the power bytes that
            // the next identification carries.
            std::copy_n(m_buf.begin() + 4, 16, lastAdjust.begin());
            std::copy_n(m_buf.begin() + 4, 6, power.begin());
            drop(20);
            ++adjustFrames;
            reply(out, {Ack});
        } else if (cmd == End_Write) {
            drop(1);
            ++writesCompleted;
            m_programming = false;
        } else if (cmd == Leave_Adjust) {
            drop(1);
            ++leaves;
            m_programming = false;
        } else {
            drop(1);  // acknowledges and anything the radio does not know
        }
    }
    return out;
}

}  // namespace rm7b
