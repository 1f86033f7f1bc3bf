// Rules of the settings windows on the image, without windows.

#include <gtest/gtest.h>

#include "image/band.h"
#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "settings/choice_fields.h"
#include "settings/fm_rules.h"
#include "settings/model_rules.h"
#include "settings/option_rules.h"
#include "settings/option_view.h"
#include "settings/vfo_rules.h"

namespace rm7b {
namespace {

// Load_Defaults gives the start-up image the later tests rely on: a UHF band of 400 to 470 MHz, a
// VFO receive frequency of 400.02500 and the DTMF code 12345678.
Working_State started() {
    Working_State st;
    Load_Defaults(st);
    return st;
}

// Writes the receive frequency and offset as BCD into channel record n and sets its shift field;
// with offset "0" and shift 0 the priority tests treat such a channel as used.
void setChannel(Memory_Image& img, int n, std::string_view mhz, int shift = 0, std::string_view offset = "0") {
    writeBcd(img, n, Chan::Rx, Freq_To_Bcd(mhz));
    writeBcd(img, n, Chan::Offset, Freq_To_Bcd(offset));
    setBits(img, n, Chan::Shift, shift);
}

// --- choice and check fields -------------------------------------------------------

TEST(SettingsChoice, StoredIndexBeyondListShowsLastAndStoresIt) {
    struct Case {
        const Choice_Field* field;
        int cell, before, shown, after;
    };
    // loadChoice clamps an index past the list to the last entry and writes it back into only that
    // field's bits. Backlight is bits 7-6 of cell 6, so 0xFB holds 3, shows 2 and is stored as
    // 0xBB. An index in range leaves the cell alone.
    const Case cases[] = {
        {&choices::Tot, 4, 12, 7, 7},             // time-out 12 -> "7"
        {&choices::Backlight, 6, 0xC0, 2, 0x80},  // bits 3 -> 2, other bits kept
        {&choices::Backlight, 6, 0xFB, 2, 0xBB},
        {&choices::Pf3, 14, 0x27, 4, 0x24},       // PF3 7 -> 4, UHF bit kept
        {&choices::Step, 9, 9, 5, 5},
        {&choices::Tot, 4, 3, 3, 3},              // in range: nothing stored
    };
    for (const auto& c : cases) {
        Memory_Image img;
        img(Rec::Option, c.cell) = static_cast<std::uint8_t>(c.before);
        EXPECT_EQ(loadChoice(img, *c.field), c.shown) << c.field->control;
        EXPECT_EQ(img(Rec::Option, c.cell), c.after) << c.field->control;
    }
}

TEST(SettingsChoice, ChangeReplacesOnlyItsOwnBits) {
    struct Case {
        const Choice_Field* field;
        int record, cell, before, index, after;
    };
    // The rows imply these bits: Backlight 7-6, Scan 5-4 and Ptt_Id 1-0 of option cell 6; Display
    // bit 4 of cell 5; Pf3 the low three bits of cell 14; Power bit 0, Bandwidth bit 1 and Shift
    // bits 7-6 of VFO cell 10; Interval the whole byte. For example, Shift index 2 on 0x33 gives
    // 0xB3.
    const Case cases[] = {
        {&choices::Backlight, Rec::Option, 6, 0x5B, 2, 0x9B},  // scan, priority, PTT-ID kept
        {&choices::Pf3, Rec::Option, 14, 0xF8, 4, 0xFC},
        {&choices::Scan, Rec::Option, 6, 0xFF, 0, 0xCF},
        {&choices::Ptt_Id, Rec::Option, 6, 0x40, 3, 0x43},
        {&choices::Display, Rec::Option, 5, 0xC8, 1, 0xD8},
        {&choices::Power, Rec::Vfo, 10, 0xF2, 1, 0xF3},
        {&choices::Bandwidth, Rec::Vfo, 10, 0xF1, 1, 0xF3},
        {&choices::Shift, Rec::Vfo, 10, 0x33, 2, 0xB3},
        {&choices::Interval, Rec::Dtmf, 9, 0, 254, 254},
    };
    for (const auto& c : cases) {
        Memory_Image img;
        img(c.record, c.cell) = static_cast<std::uint8_t>(c.before);
        changeChoice(img, *c.field, c.index);
        EXPECT_EQ(img(c.record, c.cell), c.after) << c.field->control;
    }
}

TEST(SettingsChoice, ListTextsInBothLanguages) {
    EXPECT_EQ(choices::Tot.text(0, true), "关");
    EXPECT_EQ(choices::Tot.text(0, false), "OFF");
    EXPECT_EQ(choices::Backlight.text(2, false), "Cont");
    EXPECT_EQ(choices::Pf3.text(4, true), "紧急报警");
    // First_Delay's 90 entries step by 50: index 3 is 200 and index 89 is 4500.
    EXPECT_EQ(choices::First_Delay.count(), 90);
    EXPECT_EQ(choices::First_Delay.text(3, true), "200");
    EXPECT_EQ(choices::First_Delay.text(89, false), "4500");
    EXPECT_EQ(choices::Duration.count(), 255);
    EXPECT_EQ(choices::Duration.text(254, false), "6400");
}

TEST(SettingsCheck, InvertedAndPlainBits) {
    struct Case {
        const Check_Field* field;
        int record, cell, before;
        bool shown;
        bool click;
        int after;
    };
    // Manual (bit 4) and Stop_Code (bit 5) of option cell 12 are inverted, ticked when the bit is
    // clear. Leave_Net bit 3, Battery_Save bit 7 and Dtmf_Side_Tone bit 6 of cell 5, and
    // Receive_Enabled bit 4 of cell 14 are plain. Each change touches only its own bit.
    const Case cases[] = {
        {&checks::Manual, Rec::Option, 12, 0x10, false, true, 0x00},     // ticking clears bit 4
        {&checks::Manual, Rec::Option, 12, 0x08, true, false, 0x18},     // unticking sets it
        {&checks::Stop_Code, Rec::Option, 12, 0x38, false, true, 0x18},  // bit 5 inverted
        {&checks::Leave_Net, Rec::Option, 12, 0x07, false, true, 0x0F},
        {&checks::Battery_Save, Rec::Option, 5, 0x48, false, true, 0xC8},
        {&checks::Dtmf_Side_Tone, Rec::Option, 5, 0x89, false, true, 0xC9},
        {&checks::Dtmf_Side_Tone, Rec::Option, 5, 0xC9, true, false, 0x89},
        {&checks::Receive_Enabled, Rec::Option, 14, 0x20, false, true, 0x30},
    };
    for (const auto& c : cases) {
        Memory_Image img;
        img(c.record, c.cell) = static_cast<std::uint8_t>(c.before);
        EXPECT_EQ(loadCheck(img, *c.field), c.shown) << c.field->control;
        changeCheck(img, *c.field, c.click);
        EXPECT_EQ(img(c.record, c.cell), c.after) << c.field->control;
    }
}

// --- priority channel -----------------------------------------------------------------

TEST(SettingsPriority, SwitchingOnPicksTheFirstUsedChannel) {
    auto st = started();
    // Channels 5, 6 and 7 are the only used ones, so switching on selects list index 0 and stores
    // channel 5 along with the priority-scan bit.
    for (int n : {5, 6, 7}) setChannel(st.Mem_Data, n, "440");
    auto v = setPriorityScan(st.Mem_Data, true);
    EXPECT_TRUE(v.checked);
    EXPECT_TRUE(v.listEnabled);
    EXPECT_EQ(v.channels, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(v.selected, 0);
    EXPECT_EQ(getField(st.Mem_Data, Opt::Priority_Channel), 5);
    EXPECT_EQ(getField(st.Mem_Data, Opt::Priority_Scan), 1);

    // Switching off clears only the scan bit; the picked channel, 7, stays stored.
    pickPriorityChannel(st.Mem_Data, 7);
    v = setPriorityScan(st.Mem_Data, false);
    EXPECT_FALSE(v.checked);
    EXPECT_FALSE(v.listEnabled);
    EXPECT_EQ(getField(st.Mem_Data, Opt::Priority_Scan), 0);
    EXPECT_EQ(getField(st.Mem_Data, Opt::Priority_Channel), 7);  // kept
}

TEST(SettingsPriority, NoUsedChannelKeepsTheBoxOffAndTheImage) {
    // With no used channel the box cannot be ticked, and setPriorityScan writes nothing.
    auto st = started();
    auto before = st.Mem_Data;
    auto v = setPriorityScan(st.Mem_Data, true);
    EXPECT_FALSE(v.checked);
    EXPECT_EQ(st.Mem_Data, before);

    // loadPriority shows a set scan bit as unticked when no channel is used, yet it does not clear
    // the bit.
    setField(st.Mem_Data, Opt::Priority_Scan, 1);  // a loaded image with the bit set
    before = st.Mem_Data;
    EXPECT_FALSE(loadPriority(st.Mem_Data).checked);
    EXPECT_EQ(st.Mem_Data, before);
}

TEST(SettingsPriority, ChannelWithOneErasedCellCountsAsEmpty) {
    auto st = started();
    setChannel(st.Mem_Data, 3, "440");
    setChannel(st.Mem_Data, 4, "440");
    // One erased cell in channel 4's record is enough for usedChannels to skip it.
    st.Mem_Data(4, 2) = Erased;
    EXPECT_EQ(usedChannels(st.Mem_Data), std::vector<int>{3});
}

TEST(SettingsPriority, LoadSelectsTheStoredChannelOrShowsAnEmptyChoice) {
    auto st = started();
    for (int n : {5, 6, 7}) setChannel(st.Mem_Data, n, "440");
    setField(st.Mem_Data, Opt::Priority_Scan, 1);
    struct Case {
        int stored, selected;
    };
    // selected is the stored channel's position in the used list: 6 is index 1 and 7 is index 2. A
    // number not in the list, such as 9 or 0, gives -1, an empty choice.
    for (auto c : {Case{6, 1}, Case{7, 2}, Case{9, -1}, Case{0, -1}}) {
        setField(st.Mem_Data, Opt::Priority_Channel, c.stored);
        auto v = loadPriority(st.Mem_Data);
        EXPECT_TRUE(v.checked);
        EXPECT_EQ(v.selected, c.selected) << c.stored;
        EXPECT_EQ(getField(st.Mem_Data, Opt::Priority_Channel), c.stored);  // loading stores nothing
    }
}

// --- DTMF code --------------------------------------------------------------------------

TEST(SettingsDtmfCode, TextToCellsAndBack) {
    Memory_Image img;
    // Each code character takes one cell, 0-9 as their value and A-F as 10-15, so "1A2B" fills 1,
    // 10, 2, 11. Cells past the code hold 255.
    storeDtmfCode(img, filterDtmfCode("1a2b"));
    EXPECT_EQ(dtmfCodeText(img), "1A2B");
    const int want[8] = {1, 10, 2, 11, 255, 255, 255, 255};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(img(Rec::Dtmf, i), want[i]) << i;
}

TEST(SettingsDtmfCode, FilterKeepsEightUpperCaseHexDigits) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Lower-case hex is upper-cased, every other character (space, g, minus) is dropped, and only
    // the first eight digits are kept.
    for (auto c : {Case{"1a2b", "1A2B"}, Case{"123456789", "12345678"}, Case{"12 g-F", "12F"}, Case{"", ""}})
        EXPECT_EQ(filterDtmfCode(c.in), c.out) << c.in;
}

TEST(SettingsDtmfCode, NeverWritesBeyondTheCodeCells) {
    Memory_Image img;
    img(Rec::Dtmf, 8) = 3;
    // storeDtmfCode itself stops at eight cells even when given an unfiltered twelve-character
    // text, so cell 8 keeps its 3.
    storeDtmfCode(img, "123456789ABC");
    EXPECT_EQ(dtmfCodeText(img), "12345678");
    EXPECT_EQ(img(Rec::Dtmf, 8), 3);
}

TEST(SettingsDtmfCode, GapsAreClosedUpAtLoad) {
    auto st = started();
    // At load, the 255 gaps and the 16, which is no hex digit, are skipped. The digits move to the
    // front, and the image is rewritten with 255 after them.
    const std::uint8_t cells[8] = {1, 255, 2, 255, 16, 255, 255, 255};
    for (int i = 0; i < 8; ++i) st.Mem_Data(Rec::Dtmf, i) = cells[i];
    auto v = loadOption(st);
    EXPECT_EQ(v.dtmfCode, "12");
    const int want[8] = {1, 2, 255, 255, 255, 255, 255, 255};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(st.Mem_Data(Rec::Dtmf, i), want[i]) << i;
}

// --- load from image ------------------------------------------------------------------------

TEST(SettingsOptionLoad, OpeningTwiceLeavesTheImageUnchanged) {
    auto st = started();
    for (int n : {2, 9}) setChannel(st.Mem_Data, n, "440");
    setField(st.Mem_Data, Opt::Priority_Scan, 1);
    setField(st.Mem_Data, Opt::Priority_Channel, 9);
    setField(st.Mem_Data, Vfo::Shift, 1);
    // The first load may repair the image, but the second must find nothing left to change; the
    // default image needs no repair at all.
    loadOption(st);
    auto once = st.Mem_Data;
    loadOption(st);
    EXPECT_EQ(st.Mem_Data, once);

    auto fresh = started();
    auto before = fresh.Mem_Data;
    loadOption(fresh);
    EXPECT_EQ(fresh.Mem_Data, before);
}

TEST(SettingsOptionLoad, ShowsTheStartUpImage) {
    auto st = started();
    // With the shift off, the shown transmit text equals the receive text.
    auto v = loadOption(st);
    EXPECT_EQ(v.lower, 400);
    EXPECT_EQ(v.upper, 470);
    EXPECT_EQ(v.rxText, "400.02500");
    EXPECT_EQ(v.offsetText, "10.00000");
    EXPECT_EQ(v.txText, "400.02500");
    EXPECT_EQ(v.dtmfCode, "12345678");
    EXPECT_EQ(v.choice(choices::Squelch), 5);
    EXPECT_EQ(v.choice(choices::Power), 1);
    EXPECT_TRUE(v.check(checks::Battery_Save));
    EXPECT_TRUE(v.check(checks::Manual));  // bit 4 of (252, 12) clear
    EXPECT_FALSE(v.offset.message);
}

TEST(SettingsOptionLoad, ErasedOffsetShowsEmptyWithoutMessage) {
    auto st = started();
    // An all-erased offset shows as an empty box, gives no message and is not rewritten by
    // loading.
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Offset, {Erased, Erased, Erased, Erased});
    auto before = st.Mem_Data;
    auto v = loadOption(st);
    EXPECT_EQ(v.offsetText, "");
    EXPECT_FALSE(v.offset.message);
    EXPECT_EQ(st.Mem_Data, before);
}

// --- tones --------------------------------------------------------------------------------

TEST(SettingsTone, PickingStoresCodeAndInvertedBit) {
    struct Case {
        int index, code;
        bool inv;
    };
    // List indices run from 0 to 262. Up to 156, the index is the stored code and the inverted bit
    // is clear. From 157 on, the code is index - 106 and bit 4 of VFO cell 10 is set, so 262
    // stores 156 and 0x03 becomes 0x13.
    for (auto c : {Case{157, 51, true}, Case{51, 51, false}, Case{0, 0, false}, Case{50, 50, false}, Case{262, 156, true}}) {
        Memory_Image img;
        img(Rec::Vfo, 10) = 0x03;
        auto v = changeTone(img, tones::Decode, c.index);
        EXPECT_EQ(img(Rec::Vfo, 8), c.code) << c.index;
        EXPECT_EQ(v.inverted, c.inv) << c.index;
        EXPECT_EQ(img(Rec::Vfo, 10), c.inv ? 0x13 : 0x03) << c.index;
    }
}

TEST(SettingsTone, LoadClampsAndWritesBack) {
    struct Case {
        int code, flags, index;
        bool inv;
        int codeAfter, flagsAfter;
    };
    // Encode uses VFO cell 9 and bit 5 of cell 10. A code above 156 is clamped to 156 and written
    // back; with the bit set, the shown index is 156 + 106 = 262.
    const Case cases[] = {
        {200, 0x00, 156, false, 156, 0x00},  // D754N
        {200, 0x20, 262, true, 156, 0x20},   // D754I
        {51, 0x20, 157, true, 51, 0x20},     // D023I, nothing stored
        {12, 0x20, 12, false, 12, 0x20},     // CTCSS ignores the bit and keeps it
    };
    for (const auto& c : cases) {
        Memory_Image img;
        img(Rec::Vfo, 9) = static_cast<std::uint8_t>(c.code);
        img(Rec::Vfo, 10) = static_cast<std::uint8_t>(c.flags);
        auto v = loadTone(img, tones::Encode);
        EXPECT_EQ(v.index, c.index) << c.code;
        EXPECT_EQ(v.inverted, c.inv) << c.code;
        EXPECT_EQ(img(Rec::Vfo, 9), c.codeAfter) << c.code;
        EXPECT_EQ(img(Rec::Vfo, 10), c.flagsAfter) << c.code;
    }
}

// --- shift, receive, offset -------------------------------------------------------------------

Working_State vhf() {
    // encodeBand writes 136..174 MHz into the band record before Read_Band is called on the state.
    auto st = started();
    st.Cur_Model = 0;
    encodeBand(st.Mem_Data, {136, 174});
    Read_Band(st);
    return st;
}

TEST(SettingsShift, DerivedTransmitFrequency) {
    auto st = vhf();
    struct Case {
        int shift;
        const char* off;
        bool ok;
        const char* tx;
        int stored;
    };
    // Shift 1 adds the offset and shift 2 subtracts it: 145 + 0.6 gives 145.6, and 145 - 9 gives
    // 136, which passes because the lower limit is inclusive. A result outside the band brings the
    // message, resets the shift to Off and shows the receive text.
    const Case cases[] = {
        {1, "0.600", true, "145.6", 1},
        {2, "0.600", true, "144.4", 2},
        {0, "30", true, "145.000", 0},
        {1, "30", false, "145.000", 0},  // 175 is beyond the band: back to Off
        {1, "29", false, "145.000", 0},  // 174 itself is outside (upper limit exclusive)
        {2, "9", true, "136", 2},        // 136 inclusive
    };
    for (const auto& c : cases) {
        auto r = changeShift(st, c.shift, "145.000", c.off);
        EXPECT_EQ(r.txText, c.tx) << c.shift << " " << c.off;
        EXPECT_EQ(bool(r.message), !c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.message.text->en, "Over the range of TX frequency .");
        }
        EXPECT_EQ(getField(st.Mem_Data, Vfo::Shift), c.stored);
    }
}

TEST(SettingsRx, LeavingStoresOnlyInsideTheBand) {
    auto st = vhf();
    struct Case {
        const char* text;
        bool ok;
    };
    // Only texts from 136 up to, but not including, 174 are accepted; an empty or too-long text is
    // rejected like an out-of-band one.
    for (auto c : {Case{"145.5", true}, Case{"136", true}, Case{"174", false}, Case{"135.99", false}, Case{"", false},
                   Case{"1450000000", false}}) {
        setField(st.Mem_Data, Vfo::Shift, 2);
        auto before = st.Mem_Data;
        auto r = leaveRx(st, c.text);
        EXPECT_EQ(r.accepted, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(readBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx), Freq_To_Bcd(c.text));
            // An accepted receive frequency also resets the shift from 2 to 0.
            EXPECT_EQ(getField(st.Mem_Data, Vfo::Shift), 0);
        } else {
            EXPECT_EQ(r.message.text->zh, "接收频率超出范围 ！");
            EXPECT_EQ(st.Mem_Data, before);
        }
    }
    // rxTextChanged is true for a text with a second point and false for a plain five-decimal one.
    EXPECT_TRUE(rxTextChanged("145.00000."));
    EXPECT_FALSE(rxTextChanged("145.00000"));
}

TEST(SettingsOffset, ChangeAndLeaveRules) {
    struct Case {
        const char* text;
        bool leave;
        const char* message;  // English, empty for none
        bool cleared;
        Bcd stored;
    };
    const Bcd erased{0xFF, 0xFF, 0xFF, 0xFF};
    // Every row uses receive 160 in the 136..174 band with shift 1. While typing, a value over the
    // offset range is cleared and erased, and an empty box stores the erased marker; on leaving,
    // an empty box stores 0. For 69.9875, 160 + 69.9875 leaves the band, so the offset is kept but
    // the shift drops; 69.99 exceeds the offset range.
    const Case cases[] = {
        {"70", false, "Over the range of Offset frequency .", true, erased},
        {"0.6", false, "", false, Freq_To_Bcd("0.6")},
        {"", false, "", false, erased},
        {"", true, "", false, Bcd{0, 0, 0, 0}},  // empty on leaving is stored as 0
        {"69.9875", true, "Over the range of TX frequency .", false, Freq_To_Bcd("69.9875")},  // kept, TX beyond the band
        {"69.99", true, "Over the range of Offset frequency .", true, erased},
        {"1.2345678", true, "Over the range of Offset frequency .", true, erased},  // nine characters
        {"20", false, "Over the range of TX frequency .", false, Freq_To_Bcd("20")},  // stored regardless
    };
    for (const auto& c : cases) {
        auto st = vhf();
        setField(st.Mem_Data, Vfo::Shift, 1);
        auto r = c.leave ? leaveOffset(st, c.text, "160", 1) : offsetChanged(st, c.text, "160", 1);
        EXPECT_EQ(r.message ? std::string(r.message.text->en) : "", c.message) << c.text;
        EXPECT_EQ(r.clearText, c.cleared) << c.text;
        EXPECT_EQ(readBcd(st.Mem_Data, Rec::Vfo, Vfo::Offset), c.stored) << c.text;
        // The shift is reset to 0 exactly in the rows whose message is about the transmit
        // frequency.
        EXPECT_EQ(getField(st.Mem_Data, Vfo::Shift), std::string(c.message).find("TX") != std::string::npos ? 0 : 1)
            << c.text;
    }
}

TEST(SettingsTyping, FrequencyTextLimits) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Digits and at most one point are allowed, but not a leading point or any other sign. Nine
    // digits pass and ten fail, while nine digits with a trailing point still pass.
    for (auto c : {Case{"", true}, Case{"145.5", true}, Case{".5", false}, Case{"14a", false}, Case{"123456789", true},
                   Case{"1234567890", false}, Case{"123456789.", true}, Case{"-1", false}})
        EXPECT_EQ(freqTextAllowed(c.text, Rx_Max_Len), c.ok) << c.text;
    EXPECT_TRUE(limitTextAllowed("136.5"));
    EXPECT_FALSE(limitTextAllowed("13x"));
}

// --- work mode --------------------------------------------------------------------------------

TEST(SettingsMode, OnlyChannelModeSelectsChannelModeAndLocks) {
    Memory_Image img;
    img(Rec::Option, 5) = 0x00;
    // Only-channel sets bit 5 of option cell 5 together with channel-mode bit 0, so 0x00 becomes
    // 0x21. Turning it off clears bit 5 only, leaving 0x01.
    auto v = setOnlyChannel(img, true);
    EXPECT_TRUE(v.channelMode);
    EXPECT_FALSE(v.buttonsEnabled);
    EXPECT_EQ(img(Rec::Option, 5), 0x21);
    v = setOnlyChannel(img, false);
    EXPECT_TRUE(v.buttonsEnabled);
    EXPECT_EQ(img(Rec::Option, 5), 0x01);
    img(Rec::Option, 5) = 0x20;  // only-channel without the mode bit still shows channel mode
    EXPECT_TRUE(loadMode(img).channelMode);
    EXPECT_FALSE(loadMode(img).buttonsEnabled);
}

// --- frequency range ----------------------------------------------------------------------------

TEST(SettingsRange, LimitCorrections) {
    struct Case {
        int model;
        bool lowerField;
        const char *lower, *upper;
        const char* message;  // English
        const char* corrected;
        Band_Limits stored;
    };
    // Model 0 allows 136..174 and model 1 allows 400..500. A limit outside the model's range is
    // corrected to its edge, and a limit crossing the other one is set equal to it, so both become
    // 150. A fractional limit such as 136.5 raises no message and stores 136.
    const Case cases[] = {
        {0, true, "120", "174", "frequency of lower limit can't less than the lowest of work frequency. ", "136", {136, 174}},
        {1, false, "400", "520", "frequency of upper limit can't more than the highest of work frequency. ", "500", {400, 500}},
        {0, false, "150", "140", "frequency of upper limit can't less than frequency of lower limit.", "150", {150, 150}},
        {0, true, "160", "150", "frequency of lower limit can't more than frequency of upper limit.", "150", {150, 150}},
        {0, true, "136.5", "174", "", "", {136, 174}},
        {1, true, "410", "470", "", "", {410, 470}},
    };
    for (const auto& c : cases) {
        auto st = started();
        st.Cur_Model = c.model;
        auto r = c.lowerField ? leaveLower(st, c.lower, c.upper) : leaveUpper(st, c.lower, c.upper);
        EXPECT_EQ(r.limitMessage ? std::string(r.limitMessage.text->en) : "", c.message) << c.lower << ".." << c.upper;
        if (r.limitMessage) {
            EXPECT_EQ(r.limitMessage.title, Title::Prompt_Capital);
        }
        EXPECT_EQ(r.corrected.value_or(""), c.corrected);
        auto b = decodeBand(st.Mem_Data);
        EXPECT_EQ(b.low, c.stored.low);
        EXPECT_EQ(b.high, c.stored.high);
        EXPECT_EQ(st.Band_Low, c.stored.low);
        EXPECT_EQ(st.Band_High, c.stored.high);
    }
    auto st = started();
    // The band record keeps limits as BCD tenths of a MHz, low byte first: 136 is 1360, bytes 0x60
    // 0x13, and 500 is 5000, bytes 0x00 0x50.
    st.Cur_Model = 0;
    leaveLower(st, "120", "174");
    EXPECT_EQ(st.Mem_Data(Rec::Band, 0), 0x60);
    EXPECT_EQ(st.Mem_Data(Rec::Band, 1), 0x13);
    st.Cur_Model = 1;
    leaveUpper(st, "400", "520");
    EXPECT_EQ(st.Mem_Data(Rec::Band, 2), 0x00);
    EXPECT_EQ(st.Mem_Data(Rec::Band, 3), 0x50);
}

TEST(SettingsRange, ChecksNameTheFirstFailure) {
    auto st = vhf();
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx, Freq_To_Bcd("145"));
    setChannel(st.Mem_Data, 3, "174.9875");
    // Only the whole MHz is compared against the upper limit, so channel 3 at 174.9875 passes
    // while 175.0 fails. Only the first failing channel, 3, is named, not 7.
    EXPECT_EQ(rangeCheckMessage(st.Mem_Data, false), "");
    setChannel(st.Mem_Data, 3, "175.0");
    setChannel(st.Mem_Data, 7, "180");
    EXPECT_EQ(rangeCheckMessage(st.Mem_Data, false),
              "Channel 3that Receiving or transmitting frequency  out of frequency limitation range ");
    EXPECT_EQ(rangeCheckMessage(st.Mem_Data, true), "信道 3 中的接收或发射频率超出频率限制范围");
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx, Freq_To_Bcd("130"));  // the VFO check comes first
    EXPECT_EQ(rangeCheckMessage(st.Mem_Data, false),
              "Receiving or transmitting frequency that frequency Mode out of frequency limitation range ");
    // A stored receive frequency equal to the upper limit passes (whole MHz, inclusive).
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx, Freq_To_Bcd("174"));
    setChannel(st.Mem_Data, 3, "174");
    setChannel(st.Mem_Data, 7, "174");
    EXPECT_EQ(rangeCheckMessage(st.Mem_Data, false), "");
}

// --- FM presets ---------------------------------------------------------------------------------

TEST(SettingsFm, CellTexts) {
    // A cell value v shows 87.0 + v / 10 MHz, so 210 is 108.0; values above 210 show nothing.
    EXPECT_EQ(fmCellText(0), "87.0");
    EXPECT_EQ(fmCellText(210), "108.0");
    EXPECT_EQ(fmCellText(211), "");
    EXPECT_EQ(fmCellText(255), "");
}

TEST(SettingsFm, CommitThenStore) {
    struct Case {
        const char* typed;
        const char* cell;
        bool message;
        int stored;
    };
    // Text within 87..108 is kept as typed, with a zero added after a trailing point; text outside
    // that range or not a number gives a message and makes the cell 87. fmStoreValue counts tenths
    // above 87 and drops further digits, so 88.15 stores 11; a blank cell stores 255.
    const Case cases[] = {
        {"88", "88.0", false, 10},   {"100", "100.0", false, 130}, {"88.1", "88.1", false, 11},
        {"88.15", "88.15", false, 11}, {"108", "108.0", false, 210}, {"108.1", "87", true, 0},
        {"86.9", "87", true, 0},     {"abc", "87", true, 0},       {"", "", false, 255},
        {"  ", "", false, 255},      {"88.", "88.0", false, 10},   {"87", "87.0", false, 0},
    };
    for (const auto& c : cases) {
        auto r = commitFmEditor(c.typed);
        EXPECT_EQ(r.cellText, c.cell) << c.typed;
        EXPECT_EQ(bool(r.message), c.message) << c.typed;
        EXPECT_EQ(fmStoreValue(r.cellText), c.stored) << c.typed;
    }
    EXPECT_TRUE(fmEditorChanged("101.55"));
    EXPECT_FALSE(fmEditorChanged("101.5"));
}

TEST(SettingsFm, EveryShownTextStoresItsOwnValue) {
    // The round trip holds for every value from 0 to Fm_Step_Last.
    for (int v = 0; v <= Fm_Step_Last; ++v) EXPECT_EQ(fmStoreValue(fmCellText(static_cast<std::uint8_t>(v))), v);
}

// --- model ---------------------------------------------------------------------------------------

TEST(SettingsModel, ConfirmingTheSameModelKeepsTheLimitsInForce) {
    auto st = started();
    // Confirming the model already in force keeps 400..470 rather than the table's 400..500. It
    // sets the VFO receive frequency to the lower limit plus 0.625 MHz and the Uhf field to 1.
    confirmModel(st, 1);
    EXPECT_EQ(st.Band_Low, 400);
    EXPECT_EQ(st.Band_High, 470);
    EXPECT_EQ(Bcd_To_Freq(readBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx)), "400.62500");
    EXPECT_EQ(getField(st.Mem_Data, Opt::Uhf), 1);
}

TEST(SettingsModel, ChoosingVhfBringsItsTableLimits) {
    auto st = started();
    // 0x34 has the UHF bit 5 set; choosing VHF clears just that bit, giving 0x14, writes the table
    // band 136..174 and sets a receive frequency of 136.625.
    st.Mem_Data(Rec::Option, 14) = 0x34;
    confirmModel(st, 0);
    EXPECT_EQ(st.Cur_Model, 0);
    const int band[4] = {0x60, 0x13, 0x40, 0x17};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(st.Mem_Data(Rec::Band, b), band[b]) << b;
    EXPECT_EQ(st.Mem_Data(Rec::Option, 14), 0x14);
    EXPECT_EQ(Bcd_To_Freq(readBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx)), "136.62500");
}

TEST(SettingsModel, ConfirmingOverAnErasedBandRecordBringsTheModelsLimits) {
    auto st = started();
    for (int b = 0; b < 4; ++b) st.Mem_Data(Rec::Band, b) = Erased;
    // An erased band record is not decimal, so confirming takes the table's 400..500 instead of
    // the record's limits.
    ASSERT_FALSE(bandRecordIsDecimal(st.Mem_Data));
    confirmModel(st, 1);
    EXPECT_EQ(st.Band_Low, 400);
    EXPECT_EQ(st.Band_High, 500);
    EXPECT_TRUE(bandRecordIsDecimal(st.Mem_Data));
    EXPECT_EQ(Bcd_To_Freq(readBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx)), "400.62500");
}

TEST(SettingsModel, BandLabels) {
    auto st = started();
    auto l = openingLabels(st);
    EXPECT_EQ(l.main, " UHF 400 -- 470 MHZ");
    EXPECT_EQ(l.sub, " VHF 136 --  174 MHZ");
    l = modelLabels(st, 0);
    EXPECT_EQ(l.main, " VHF 136 --  174 MHZ");
    EXPECT_EQ(l.sub, " UHF 400 --  470 MHZ");
    confirmModel(st, 0);
    // With VHF in force, the VHF label shows the limits in the image, while the UHF label shows
    // its table's 400..500.
    l = modelLabels(st, 1);  // VHF current: UHF from the table, VHF in force
    EXPECT_EQ(l.main, " UHF 400 --  500 MHZ");
    EXPECT_EQ(l.sub, " VHF 136 --  174 MHZ");
}

TEST(SettingsModel, StartImagesAreTheDefaultsAndForVhfTheModelWindowsSwitch) {
    EXPECT_EQ(startImage(1), started().Mem_Data);
    Working_State st = started();
    st.Mem_Data(Rec::Option, 14) |= 0x10;  // what the window's check box does is not part of it
    // startImage(0) differs from the UHF start image only in the band record, the VFO receive
    // frequency and the Uhf field, which is proved by copying those three back and comparing.
    Memory_Image vhf = startImage(0), uhf = startImage(1);
    const int band[4] = {0x60, 0x13, 0x40, 0x17};  // 136..174 MHz
    for (int b = 0; b < 4; ++b) EXPECT_EQ(vhf(Rec::Band, b), band[b]) << b;
    EXPECT_EQ(Bcd_To_Freq(readBcd(vhf, Rec::Vfo, Vfo::Rx)), "136.62500");
    EXPECT_EQ(getField(vhf, Opt::Uhf), 0);
    // Nothing else differs from the UHF start image.
    for (int b = 0; b < 4; ++b) vhf(Rec::Band, b) = uhf(Rec::Band, b);
    writeBcd(vhf, Rec::Vfo, Vfo::Rx, readBcd(uhf, Rec::Vfo, Vfo::Rx));
    setField(vhf, Opt::Uhf, 1);
    EXPECT_EQ(vhf, uhf);
}

}  // namespace
}  // namespace rm7b
