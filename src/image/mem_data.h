#pragma once
// The memory image: a copy of the radio's programmable memory as 301 records
// of 16 bytes. Record r is radio address r x 16. Every cell is a byte, so the
// 0..255 invariant holds by type; 0xFF is the radio's erased value.

#include <array>
#include <cassert>
#include <cstdint>

namespace rm7b {

constexpr int Record_Count = 301;  // records 0..300
constexpr int Record_Size = 16;    // bytes 0..15
constexpr std::uint8_t Erased = 0xFF;

using Record = std::array<std::uint8_t, Record_Size>;

class Memory_Image {
public:
    Memory_Image() { fill(Erased); }

    std::uint8_t& operator()(int r, int b) {
        assert(r >= 0 && r < Record_Count && b >= 0 && b < Record_Size);
        return m_rec[r][b];
    }
    std::uint8_t operator()(int r, int b) const {
        assert(r >= 0 && r < Record_Count && b >= 0 && b < Record_Size);
        return m_rec[r][b];
    }
    Record& record(int r) {
        assert(r >= 0 && r < Record_Count);
        return m_rec[r];
    }
    const Record& record(int r) const {
        assert(r >= 0 && r < Record_Count);
        return m_rec[r];
    }
    void fill(std::uint8_t v) {
        for (auto& rec : m_rec) rec.fill(v);
    }
    bool operator==(const Memory_Image&) const = default;

private:
    std::array<Record, Record_Count> m_rec;
};

}  // namespace rm7b
