// The shared value encodings: texts, codes, BCD, snapping, band limits,
// range checks and the start-up image.

#include <gtest/gtest.h>

#include "channels/channel_record.h"
#include "image/band.h"
#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "image/tones.h"
#include "link/write_prep.h"
#include "settings/fm_rules.h"
#include "settings/vfo_rules.h"

using namespace rm7b;

namespace {
// The four bytes are given in the order they sit in the record.
Bcd bcd(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) { return {b0, b1, b2, b3}; }

// A channel at `rx` MHz with offset `off` and shift direction `dir`.
void putChannel(Memory_Image& img, int n, const char* rx, const char* off = "0", int dir = 0) {
    writeBcd(img, n, Chan::Rx, Freq_To_Bcd(rx));
    writeBcd(img, n, Chan::Offset, Freq_To_Bcd(off));
    // The shift direction goes into bits 6 and 7 of the flags byte. A dir of 3 therefore sets both
    // bits.
    img(n, Chan::Flags) = static_cast<std::uint8_t>(Chan::Default_Flags | (dir << 6));
}
}  // namespace

// Gives the shortest decimal form, with a leading blank for zero and positive values. The sums 87
// + 0.1 and 0.1*3 + 87 carry floating-point error but still print as 87.1 and 87.3.
// trimmedNumberText drops the leading blank.
TEST(NumberText, ShortestFormWithSignBlank) {
    struct Case { double v; const char* text; };
    for (auto c : {Case{400, " 400"}, Case{87 + 0.1 * 1, " 87.1"}, Case{0.1 * 3 + 87, " 87.3"}, Case{-1.5, "-1.5"},
                   Case{0, " 0"}, Case{136.0125, " 136.0125"}})
        EXPECT_EQ(numberText(c.v), c.text) << c.v;
    EXPECT_EQ(trimmedNumberText(470), "470");
}

// Reads the leading number after any blanks and stops at the first character that cannot continue
// it. With no number, the result is 0. parseFreq10 counts in 10 Hz units and truncates below that:
// 400.0251999 MHz becomes 40002519, and -0.6 becomes -60000.
TEST(NumberText, ParsingTakesTheLeadingNumber) {
    struct Case { const char* text; double v; Freq10 f; };
    for (auto c : {Case{"136.5MHz", 136.5, 13650000}, Case{"abc", 0, 0}, Case{"", 0, 0}, Case{"  433.5", 433.5, 43350000},
                   Case{"400.0251999", 400.0251999, 40002519}, Case{"1.2.3", 1.2, 120000}, Case{".5", 0.5, 50000},
                   Case{"-0.6", -0.6, -60000}})
        {
            EXPECT_DOUBLE_EQ(parseNumber(c.text), c.v) << c.text;
            EXPECT_EQ(parseFreq10(c.text), c.f) << c.text;
        }
}

// Digits map to 0-9, '-' to 10, blank to 11, letters in either case to 12-37, then '_', '+' and
// '*' to 38-40. Anything else maps to 11, including an empty text, two characters or a multibyte
// character. Codes above 40 give an empty text.
TEST(NameCodes, CharactersBothWays) {
    struct Case { const char* ch; int code; };
    for (auto c : {Case{"0", 0}, Case{"9", 9}, Case{"-", 10}, Case{" ", 11}, Case{"A", 12}, Case{"a", 12}, Case{"Z", 37},
                   Case{"_", 38}, Case{"+", 39}, Case{"*", 40}, Case{"#", 11}, Case{"", 11}, Case{"AB", 11}, Case{"中", 11}})
        EXPECT_EQ(Char_To_Code(c.ch), c.code) << c.ch;
    EXPECT_EQ(Code_To_Char(11), " ");
    EXPECT_EQ(Code_To_Char(12), "A");
    EXPECT_EQ(Code_To_Char(41), "");
    EXPECT_EQ(Code_To_Char(255), "");
}

TEST(ToneList, EntriesKeepTheirBlanks) {
    const auto& list = Build_Tone_List();
    ASSERT_EQ(list.size(), 263u);
    struct Case { int index; const char* text; };
    for (auto c : {Case{0, "   OFF      "}, Case{1, "   67.0    "}, Case{9, "   88.5    "}, Case{10, "  91.5    "},
                   Case{12, "  97.4    "}, Case{13, "  100.0   "}, Case{50, "  254.1   "}, Case{51, "  D023N   "},
                   Case{100, "  D266N   "}, Case{101, " D271N   "}, Case{156, " D754N   "}, Case{157, "D023I"},
                   Case{206, "D266I"}, Case{207, "D271I"}, Case{262, "D754I"}})
        EXPECT_EQ(list[c.index], c.text) << c.index;
}

TEST(Bcd, BothWays) {
    struct Case { const char* text; Bcd bytes; const char* back; };
    // The frequency in 10 Hz units is stored as eight BCD digits, lowest pair first. For example,
    // 400.025 MHz is 40002500, stored as 00 25 00 40.
    for (auto c : {Case{"400.025", bcd(0x00, 0x25, 0x00, 0x40), "400.02500"},
                   Case{"136.625", bcd(0x00, 0x25, 0x66, 0x13), "136.62500"},
                   Case{"10", bcd(0x00, 0x00, 0x00, 0x01), "10.00000"},
                   Case{"0.6", bcd(0x00, 0x00, 0x06, 0x00), "0.600000"},  // never "0.6.0000"
                   Case{"145.000019", bcd(0x01, 0x00, 0x50, 0x14), "145.00001"},  // below 10 Hz dropped
                   Case{"174.9875", bcd(0x50, 0x87, 0x49, 0x17), "174.98750"}}) {
        EXPECT_EQ(Freq_To_Bcd(c.text), c.bytes) << c.text;
        EXPECT_EQ(Bcd_To_Freq(c.bytes), c.back) << c.text;
    }
    // Erased bytes read as nibbles of 15; callers test for them first, but
    // reading them must not fail.
    EXPECT_TRUE(isNoFrequency(bcd(0xFF, 0xFF, 0xFF, 0xFF)));
    // Eight nibbles of 15 read as digits give 15 × 11111111 = 166666665 tens of hertz, which is
    // 1666.66665 MHz.
    EXPECT_EQ(Bcd_To_Freq(bcd(0xFF, 0xFF, 0xFF, 0xFF)), "1666.66665");
}

// The stored value never goes up. 136.013 becomes 136.0125 and 136.024 becomes 136.020, whichever
// stored value below is nearer. In every case here, the returned text has nine characters, so 5
// becomes "5.0000000".
TEST(StoreFreq, SnapsDownOntoTheCloserRaster) {
    struct Case { const char* text; const char* stored; Bcd bytes; };
    for (auto c : {Case{"136.0125", "136.01250", bcd(0x50, 0x12, 0x60, 0x13)},
                   Case{"136.013", "136.01250", bcd(0x50, 0x12, 0x60, 0x13)},
                   Case{"136.024", "136.02000", bcd(0x00, 0x20, 0x60, 0x13)},
                   Case{"145.003", "145.00000", bcd(0x00, 0x00, 0x50, 0x14)},  // tie: 5 kHz
                   Case{"136", "136.00000", bcd(0x00, 0x00, 0x60, 0x13)},
                   Case{"5", "5.0000000", bcd(0x00, 0x00, 0x50, 0x00)},
                   Case{"0.6", "0.6000000", bcd(0x00, 0x00, 0x06, 0x00)}}) {
        Memory_Image img;
        EXPECT_EQ(Store_Freq(c.text, img, 7, 4), c.stored) << c.text;
        EXPECT_EQ(readBcd(img, 7, 4), c.bytes) << c.text;
        // Store_Freq wrote only bytes 4 to 7 of record 7. The bytes on either side keep their
        // erased value.
        EXPECT_EQ(img(7, 3), Erased);
        EXPECT_EQ(img(7, 8), Erased);
    }
}

TEST(BroadcastText, PresetSteps) {
    struct Case { int step; const char* text; };
    // Step n shows as 87.0 + n × 0.1 MHz. For example, step 210 is 108.0.
    for (auto c : {Case{0, "87.0"}, Case{5, "87.5"}, Case{130, "100.0"}, Case{210, "108.0"}})
        EXPECT_EQ(Broadcast_Text(c.step), c.text);
}

TEST(Band, EncodingBothWays) {
    struct Case { int low, high; Bcd bytes; };
    // Each limit is stored as tenths of a megahertz in four BCD digits, lowest pair first. For
    // example, 136 is 1360, stored as 60 13.
    for (auto c : {Case{400, 470, bcd(0x00, 0x40, 0x00, 0x47)}, Case{136, 174, bcd(0x60, 0x13, 0x40, 0x17)},
                   Case{400, 500, bcd(0x00, 0x40, 0x00, 0x50)}}) {
        Working_State st;
        st.Band_Low = c.low;
        st.Band_High = c.high;
        Write_Band(st);
        EXPECT_EQ(readBcd(st.Mem_Data, Rec::Band, 0), c.bytes);
        st.Band_Low = st.Band_High = 0;
        Read_Band(st);
        EXPECT_EQ(st.Band_Low, c.low);
        EXPECT_EQ(st.Band_High, c.high);
    }
    // The low nibbles of bytes 0 and 2 are ignored when read.
    Working_State st;
    writeBcd(st.Mem_Data, Rec::Band, 0, bcd(0x6F, 0x13, 0x4A, 0x17));
    Read_Band(st);
    EXPECT_EQ(st.Band_Low, 136);
    EXPECT_EQ(st.Band_High, 174);
}

// The checks compare whole megahertz against the band limits, with both limits included. Shift 1
// adds the offset and shift 2 subtracts it. For example, 466 + 5 = 471 fails, and 404 - 5 = 399
// fails. Check_Vfo_Range returns 1 on failure. Check_Channel_Range returns the number of the
// failing channel, or 0 when all pass.
TEST(RangeChecks, WholeMegahertzBothLimitsIncluded) {
    struct Case { const char* rx; const char* off; int dir; int result; };
    // Limits 400..470.
    for (auto c : {Case{"470.9875", "0", 0, 0}, Case{"471.0", "0", 0, 1}, Case{"400", "0", 0, 0},
                   Case{"399.99", "0", 0, 1}, Case{"465", "5", 1, 0}, Case{"466", "5", 1, 1},
                   Case{"404", "5", 2, 1}, Case{"466", "5", 3, 0} /* shift bits 3 read as 0 */}) {
        Working_State st;
        Load_Defaults(st);
        putChannel(st.Mem_Data, Rec::Vfo, c.rx, c.off, c.dir);
        EXPECT_EQ(Check_Vfo_Range(st.Mem_Data), c.result) << c.rx << " " << c.dir;
        // Puts the VFO back in range so that only channel 9 decides the channel check.
        putChannel(st.Mem_Data, Rec::Vfo, "400");
        putChannel(st.Mem_Data, 9, c.rx, c.off, c.dir);
        EXPECT_EQ(Check_Channel_Range(st.Mem_Data), c.result ? 9 : 0) << c.rx << " " << c.dir;
    }
}

TEST(RangeChecks, ChannelsSkippedOnlyWhenTheirFourRxBytesAreErased) {
    Working_State st;
    Load_Defaults(st);
    EXPECT_EQ(Check_Channel_Range(st.Mem_Data), 0);  // every channel empty
    putChannel(st.Mem_Data, 3, "175.0");
    putChannel(st.Mem_Data, 12, "300.0");
    EXPECT_EQ(Check_Channel_Range(st.Mem_Data), 3);  // the first failing one
    // One RX byte not erased: tested, and not counted as used.
    Memory_Image& img = st.Mem_Data;
    putChannel(img, 3, "450");
    putChannel(img, 12, "450");
    // Record 2 has only byte 1 unerased. The range check tests it and fails it, but
    // Find_First_Channel passes over it and picks channel 3.
    img.record(2).fill(Erased);
    img(2, 1) = 0x00;
    EXPECT_EQ(Check_Channel_Range(img), 2);
    Find_First_Channel(img);
    EXPECT_EQ(img(Rec::Option, 7), 3);
}

TEST(FindFirstChannel, FirstUsedOrZero) {
    Working_State st;
    Load_Defaults(st);
    // Find_First_Channel writes the first used channel's number into option byte 7, or 0 when no
    // channel is used.
    Find_First_Channel(st.Mem_Data);
    EXPECT_EQ(st.Mem_Data(Rec::Option, 7), 0);
    putChannel(st.Mem_Data, 5, "450");
    Find_First_Channel(st.Mem_Data);
    EXPECT_EQ(st.Mem_Data(Rec::Option, 7), 5);
}

TEST(FixWriteRecords, FixedCells) {
    Memory_Image img;
    img.fill(0x11);
    // Sets record 0 to all 0xFF and the first two bytes of record 220. Byte 2 of record 220 keeps
    // its 0x11. Record 251 gets the eight marker bytes followed by 0xFF.
    Fix_Write_Records(img);
    for (int b = 0; b < 16; ++b) EXPECT_EQ(img(0, b), 0xFF);
    EXPECT_EQ(img(220, 0), 0x76);
    EXPECT_EQ(img(220, 1), 0x95);
    EXPECT_EQ(img(220, 2), 0x11);
    const std::uint8_t marker[] = {0x4C, 0x49, 0x53, 0x54, 0x45, 0x4E, 0x49, 0x47};
    for (int b = 0; b < 8; ++b) EXPECT_EQ(img(251, b), marker[b]);
    for (int b = 8; b < 16; ++b) EXPECT_EQ(img(251, b), 0xFF);
}

TEST(LoadDefaults, StartUpImageByteForByte) {
    Working_State st;
    Build_Model_List(st);
    // Build_Model_List sets the high limit to 500 before any image is loaded. Load_Defaults then
    // reads 400-470 back from record 250.
    EXPECT_EQ(st.Band_High, 500);  // the model table's until the image is loaded
    st.Mem_Data.fill(0x00);
    Load_Defaults(st);
    const Memory_Image& img = st.Mem_Data;
    auto record = [&](int r) { return std::vector<int>(img.record(r).begin(), img.record(r).end()); };
    using V = std::vector<int>;
    EXPECT_EQ(record(130), (V{0x00, 0x25, 0x00, 0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x03, 255, 255, 255, 255, 255}));
    EXPECT_EQ(record(250), (V{0x00, 0x40, 0x00, 0x47, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(record(252), (V{0x76, 0x95, 0x05, 0x00, 0x00, 0xC8, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 255}));
    EXPECT_EQ(record(253), (V{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}));
    EXPECT_EQ(record(254), (V{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 255, 255, 255, 255, 255}));
    for (int r : {0, 1, 64, 128, 129, 160, 199, 220, 251, 255})
        for (int b = 0; b < 16; ++b) ASSERT_EQ(img(r, b), 0xFF) << r << "," << b;
    // Load_Defaults writes only records 0 to 255, so the 0x00 fill stays in the higher records.
    for (int r = 256; r <= 300; ++r) EXPECT_EQ(img(r, 0), 0x00) << "records beyond the file are not touched";
    EXPECT_EQ(st.Band_Low, 400);
    EXPECT_EQ(st.Band_High, 470);
    EXPECT_EQ(Bcd_To_Freq(readBcd(img, 130, 0)), "400.02500");
}

TEST(RecordMap, FieldsReplaceOnlyTheirBits) {
    Memory_Image img;
    img(Rec::Option, 6) = 0x5B;
    // 0x5B becomes 0x9B, so only the top two bits change, from 01 to 10. The other six bits are
    // kept.
    setField(img, Opt::Backlight, 2);
    EXPECT_EQ(img(Rec::Option, 6), 0x9B);
    EXPECT_EQ(getField(img, Opt::Scan_Mode), 1);
    // The value 7 is cut to the field's width, and the byte stays 0x9B.
    setField(img, Opt::Ptt_Id, 7);  // too wide: cut to its bits
    EXPECT_EQ(img(Rec::Option, 6), 0x9B);
}
