/*
 * Holds the two model presets and converts the band record between its packed digits and whole-MHz
 * limits. decodeBand and encodeBand work on the image alone, while Read_Band and Write_Band copy
 * the limits into or out of Band_Low/Band_High, so the two agree only after one of these runs.
 */
#include "image/band.h"

#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {

const std::array<Model, 2>& Model_List() {
    static constexpr std::array<Model, 2> list{{
        {"RM7B Dira-VHF", "VHF", 136, 174},
        {"RM7B Dira-UHF", "UHF", 400, 500},
    }};
    return list;
}

void Build_Model_List(Working_State& st) {
    // Cur_Model 0 picks the first entry and every other value picks the second.
    const auto& m = Model_List().at(st.Cur_Model == 0 ? 0 : 1);
    st.Band_Low = m.low;
    st.Band_High = m.high;
}

Band_Limits decodeBand(const Memory_Image& img) {
    auto limit = [&](int lo, int hi) {
        int h = img(Rec::Band, hi);
        // Hundreds and tens sit in the nibbles of the high byte, and units in the high nibble of
        // the low byte: 136 is low 0x60, high 0x13, giving 100 x 1 + 10 x 3 + 6.
        return 100 * (h >> 4) + 10 * (h & 0x0F) + (img(Rec::Band, lo) >> 4);
    };
    return {limit(0, 1), limit(2, 3)};
}

bool bandRecordIsDecimal(const Memory_Image& img) {
    for (int b = 0; b < 4; ++b) {
        int v = img(Rec::Band, b);
        if ((v >> 4) > 9 || (b % 2 == 1 && (v & 0x0F) > 9)) return false;
    }
    return true;
}

void encodeBand(Memory_Image& img, Band_Limits limits) {
    auto put = [&](int lo, int hi, int v) {
        img(Rec::Band, lo) = static_cast<std::uint8_t>((16 * (v % 10)) & 0xFF);
        img(Rec::Band, hi) = static_cast<std::uint8_t>((16 * (v / 100) + (v / 10) % 10) & 0xFF);
    };
    put(0, 1, limits.low);
    put(2, 3, limits.high);
}

void Read_Band(Working_State& st) {
    auto b = decodeBand(st.Mem_Data);
    st.Band_Low = b.low;
    st.Band_High = b.high;
}

void Write_Band(Working_State& st) { encodeBand(st.Mem_Data, {st.Band_Low, st.Band_High}); }

namespace {
// Rounds toward minus infinity: 13650000 gives 136, and -1 gives -1 rather than 0.
Freq10 floorMHz(Freq10 f) { return f >= 0 ? f / Per_MHz : -((-f + Per_MHz - 1) / Per_MHz); }
}  // namespace

bool recordInBand(const Memory_Image& img, int r, Band_Limits band) {
    auto inBand = [&](Freq10 f) { auto m = floorMHz(f); return m >= band.low && m <= band.high; };
    Freq10 rx = bcdToFreq10(readBcd(img, r, Chan::Rx));
    if (!inBand(rx)) return false;
    Freq10 off = bcdToFreq10(readBcd(img, r, Chan::Offset));
    int dir = getBits(img, r, Chan::Shift);
    // Shift 1 adds the offset, 2 subtracts it, and any other value transmits on the receive
    // frequency.
    Freq10 tx = dir == 1 ? rx + off : dir == 2 ? rx - off : rx;
    return inBand(tx);
}

}  // namespace rm7b
