#pragma once
// The radio's side of the link, for trying the program without a radio and
// for tests: 4 KiB of memory, a VHF or UHF identification with six power
// values, and switches that make it misbehave the ways a real line does.
// It answers bytes with bytes; timing belongs to whoever carries them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rm7b {

class Virtual_Radio {
public:
    static constexpr int Memory_Size = 4096;

    struct Faults {
        bool silent = false;      // answers nothing at all
        int lostReplies = 0;      // the next n replies never leave the radio
        int shortReplies = 0;     // the next n read replies lose their last byte
        int wrongAcks = 0;        // the next n write acknowledges are 0x15
        bool wrongBand = false;   // identifies as the other band
        int noise = 0;            // bytes of line noise before each identification
        int unplugAfter = -1;     // the cable comes out after n data frames (-1 never)
        int silentAfter = -1;     // goes quiet after answering n data frames (-1 never)
        int badStoreBlock = -1;   // block n is acknowledged but stored wrongly, every byte inverted (-1 never)
    };

    // A radio of model 0 (VHF) or 1 (UHF) holding the program's start image
    // of that model (records 0..255; startImage).
    explicit Virtual_Radio(int model = 1);

    // The radio on the line becomes one of model m: the memory of the other
    // model's radio is put aside and that of model m comes back (its start
    // image the first time), so each keeps what was written to it.
    void becomeModel(int m);

    // Bytes from the computer; returns the radio's answer (possibly none).
    std::vector<std::uint8_t> receive(std::span<const std::uint8_t> bytes);

    int model = 1;
    Faults faults;
    std::array<std::uint8_t, Memory_Size> memory{};
    std::array<std::uint8_t, 6> power{0x50, 0x60, 0x70, 0xA0, 0xB0, 0xC0};
    std::array<std::uint8_t, 16> lastAdjust{};  // record 255 as last sent by the power window

    // What happened, for tests and for the simulator's log.
    int wakeUps = 0;
    int framesWritten = 0;
    int blocksRead = 0;
    int writesCompleted = 0;  // end bytes seen
    int adjustFrames = 0;
    int leaves = 0;           // 62 seen
    bool unplugged = false;   // the cable is out: the line is gone for good

    // The identification this radio sends (without noise).
    std::vector<std::uint8_t> identification() const;

private:
    void reply(std::vector<std::uint8_t>& out, std::vector<std::uint8_t> bytes);
    bool dataFrame();

    bool m_programming = false;
    std::vector<std::uint8_t> m_buf;
    std::optional<std::array<std::uint8_t, Memory_Size>> m_parked;  // the other model's memory
    std::uint32_t m_noiseSeed = 12345;
};

}  // namespace rm7b
