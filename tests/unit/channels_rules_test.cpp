// Drawing a channel row from its record and the name rule.

#include <gtest/gtest.h>

#include <vector>

#include "channels/channel_rules.h"
#include "image/tones.h"

namespace rm7b {
namespace {

using Bytes = std::vector<int>;  // record bytes from 0; the rest stay 0xFF

// Only the listed bytes are written, starting at byte 0 of channel n. All other bytes keep the
// default image's values.
Memory_Image withChannel(int n, const Bytes& bytes) {
    Memory_Image img;
    for (std::size_t b = 0; b < bytes.size(); ++b) img(n, static_cast<int>(b)) = static_cast<std::uint8_t>(bytes[b]);
    return img;
}

// RX 400.00000 MHz, offset 0, tones off, flags `flags`, no name.
Bytes ch400(int flags, int dec = 0, int enc = 0) { return {0x00, 0x00, 0x00, 0x40, 0, 0, 0, 0, dec, enc, flags}; }

TEST(FillRowTexts, DrawsEachCellFromTheRecord) {
    struct Case {
        const char* what;
        Bytes bytes;
        int col;
        std::string expected;
    };
    // Frequencies are BCD with the least significant byte first. For example, {00,25,66,13} reads
    // 13662500, shown as 136.62500. In byte 10, bits 0xC0 choose the shift (0x40 up, 0x80 down,
    // 0xC0 drawn as none) by the offset in bytes 4..7. Bit 0x01 means high power and 0x02 means
    // wide. Bit 0x10 inverts only the decode DCS code and 0x20 only the encode code; an inverted
    // code n draws as toneText(n + 106), as in 51 to 157. Codes above 156 draw empty. Bit 0x08
    // shows the name. Code 11 is a blank, 12 is 'A', and 13 is 'B'.
    const Case cases[] = {
        {"rx with five decimals", {0x00, 0x25, 0x66, 0x13, 0, 0, 0, 0, 0, 0, 3}, Col::Rx, "136.62500"},
        {"shift bits 3 read as none", {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x50, 0x00, 0, 0, 0xC3}, Col::Tx, "400.00000"},
        {"shift up 5 MHz", {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x50, 0x00, 0, 0, 0x43}, Col::Tx, "405.00000"},
        {"shift down 5 MHz", {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x50, 0x00, 0, 0, 0x83}, Col::Tx, "395.00000"},
        {"tx of exactly 400", ch400(3), Col::Tx, "400.00000"},
        {"tx of 400.1", {0x00, 0x00, 0x01, 0x40, 0, 0, 0, 0, 0, 0, 3}, Col::Tx, "400.10000"},
        {"tx 0.6 MHz up", {0x00, 0x00, 0x51, 0x14, 0x00, 0x00, 0x06, 0x00, 0, 0, 0x43}, Col::Tx, "145.70000"},
        {"decode off", ch400(3), Col::Dec, "OFF"},
        {"ctcss ignores the inversion bit", ch400(0x13, 23), Col::Dec, toneText(23)},
        {"dcs 51 normal", ch400(0x03, 0, 51), Col::Enc, toneText(51)},
        {"dcs 51 inverted", ch400(0x23, 0, 51), Col::Enc, toneText(157)},
        {"decode bit does not invert encode", ch400(0x13, 0, 51), Col::Enc, toneText(51)},
        {"dcs 156 inverted", ch400(0x13, 156), Col::Dec, toneText(262)},
        {"code above 156 draws empty", ch400(0x03, 157), Col::Dec, ""},
        {"code 255 inverted draws empty", ch400(0x13, 255), Col::Dec, ""},
        {"low power", ch400(0x02), Col::Power, "Low"},
        {"high power", ch400(0x01), Col::Power, "High"},
        {"narrow", ch400(0x01), Col::Wide, "Narrow"},
        {"wide", ch400(0x02), Col::Wide, "Wide"},
        {"name bit clear hides name bytes", {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x03, 12, 13, 14, 15, 16}, Col::Name, ""},
        {"name bit set, two characters", {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x0B, 1, 2}, Col::Name, "12"},
        {"name codes beyond the set draw nothing", {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x0B, 12, 41, 200, 11, 13}, Col::Name, "A B"},
    };
    // Every case uses channel 7, so no row depends on being the first or last channel.
    for (const auto& c : cases) {
        Memory_Image img = withChannel(7, c.bytes);
        EXPECT_EQ(fillRowTexts(img, 7, false)[c.col], c.expected) << c.what;
    }
}

TEST(FillRowTexts, ChineseWords) {
    Memory_Image img = withChannel(1, ch400(0x03));
    auto row = fillRowTexts(img, 1, true);
    EXPECT_EQ(row[Col::Dec], "关");
    EXPECT_EQ(row[Col::Power], "高");
    EXPECT_EQ(row[Col::Wide], "宽带");
    // Clearing byte 10 drops the high-power bit and the wide bit, so both words switch.
    img(1, 10) = 0;
    row = fillRowTexts(img, 1, true);
    EXPECT_EQ(row[Col::Power], "低");
    EXPECT_EQ(row[Col::Wide], "窄带");
}

TEST(FillRowTexts, EmptyRecordGivesOnlyTheNumberAndChangesNothing) {
    // The first byte is 0xFF, so the record reads as empty despite the RX, tones, flags and name
    // bytes after it. The row holds only the number.
    Memory_Image img = withChannel(128, {0xFF, 0x00, 0x00, 0x40, 0, 0, 0, 0, 5, 5, 3, 1});
    const Memory_Image before = img;
    Row_Texts expected;
    expected[Col::Number] = "128";
    EXPECT_EQ(fillRowTexts(img, 128, false), expected);
    EXPECT_EQ(img, before);
}

TEST(FillRow, EmptiesARecordWhoseFirstByteIsErased) {
    Memory_Image img = withChannel(5, {0xFF, 0x00, 0x00, 0x40, 0, 0, 0, 0, 5, 5, 3, 1});
    // Unlike fillRowTexts, Fill_Row erases such a record back to the default bytes.
    Fill_Row(img, 5, false);
    EXPECT_EQ(img, Memory_Image());
}

TEST(FillRow, LeavesAUsedRecordAlone) {
    Memory_Image img = withChannel(5, ch400(0xC3));
    const Memory_Image before = img;
    Fill_Row(img, 5, false);
    EXPECT_EQ(img, before);
}

TEST(CommitName, StoresCodesAndTheNameBit) {
    struct Case {
        const char* typed;
        Bytes name;  // bytes 11..15
        int nameBit;
        std::string shown;
    };
    // Input is uppercased, trimmed, and cut to five codes. A character outside the set becomes
    // blank code 11, and a three-byte UTF-8 character becomes one blank. Unused name bytes are
    // 0xFF. A name that is empty after trimming clears the name bit.
    const Case cases[] = {
        {"ab1", {12, 13, 1, 0xFF, 0xFF}, 1, "AB1"},
        {"  HOME ", {19, 26, 24, 16, 0xFF}, 1, "HOME"},
        {"ABCDEFG", {12, 13, 14, 15, 16}, 1, "ABCDE"},
        {"a#b", {12, 11, 13, 0xFF, 0xFF}, 1, "A B"},
        {"\xE4\xB8\xAD" "A", {11, 12, 0xFF, 0xFF, 0xFF}, 1, " A"},  // one wide character, one blank code
        {"   ", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, ""},
        {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, ""},
    };
    for (const auto& c : cases) {
        // A channel with a longer name and every other flag bit set.
        Memory_Image img = withChannel(3, {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0xFF, 1, 2, 3, 4, 5});
        Commit_Name(img, 3, c.typed);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(img(3, 11 + i), c.name[i]) << c.typed << " byte " << 11 + i;
        // 0xF7 is 0xFF with only bit 0x08 cleared, so every other flag bit is kept.
        EXPECT_EQ(img(3, 10), c.nameBit ? 0xFF : 0xF7) << c.typed;
        EXPECT_EQ(fillRowTexts(img, 3, false)[Col::Name], c.shown) << c.typed;
    }
}

}  // namespace
}  // namespace rm7b
