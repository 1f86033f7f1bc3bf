// The channel table's clipboard: what a copy carries (tab-separated text with
// the CSV header, and the records' bytes) and what a paste writes from either
// form, with the rows it skips listed in one message.

#include <gtest/gtest.h>

#include "channels/channel_record.h"
#include "channels/channel_rules.h"
#include "files/channel_clipboard.h"
#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "settings/model_rules.h"

using namespace rm7b;

namespace {

// A UHF image (working range 400..470 MHz) with channels 1..3 in use and
// channel 2 left empty in between: 1 simplex with a name, 3 a repeater with
// tones, low power and narrow, 4 on the upper working limit.
Memory_Image fixture() {
    Memory_Image img = startImage(1);
    Working_State st;
    st.Lang_Chinese = false;
    st.Band_Low = 400;
    st.Band_High = 471;
    st.Mem_Data = img;
    Commit_RX(st, 1, "446.00625");
    Commit_Name(st.Mem_Data, 1, "PMR1");
    Commit_RX(st, 3, "439.5");
    Commit_TX(st, 3, "431.9");
    // Channel 3 decodes and encodes tone index 19 (123.0 Hz). In the copied text this appears as
    // TSQL with cToneFreq 123.0.
    storeSelection(st.Mem_Data, 3, Col::Dec, 19);
    storeSelection(st.Mem_Data, 3, Col::Enc, 19);
    // Power 0 and Wide 0 show in the copied text as 1.0W and NFM.
    storeSelection(st.Mem_Data, 3, Col::Power, 0);
    storeSelection(st.Mem_Data, 3, Col::Wide, 0);
    Commit_RX(st, 4, "470.5");
    // Only the image is returned; the working state served just to commit the channels.
    return st.Mem_Data;
}

// Compares count records pairwise, starting at from in a and at to in b, and stops at the first
// difference.
bool sameChannels(const Memory_Image& a, int from, const Memory_Image& b, int to, int count) {
    for (int i = 0; i < count; ++i)
        if (a.record(from + i) != b.record(to + i)) return false;
    return true;
}

TEST(CopyChannels, TextWithTheCsvHeaderAndTheRecords) {
    const Memory_Image img = fixture();
    // The selection is unordered and includes the empty channel 2, to show sorting and what an
    // empty channel yields.
    const Channel_Clip clip = copyChannels(img, {3, 1, 2});
    const std::string header(
        "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\tDtcsCode\tDtcsPolarity\tRxDtcsCode\t"
        "CrossMode\tMode\tTStep\tSkip\tPower\tComment\tURCALL\tRPT1CALL\tRPT2CALL\tDVCODE\r\n");
    // The text opens with the CSV header, with tabs in place of commas and CR LF line ends.
    ASSERT_EQ(clip.text.substr(0, header.size()), header);
    // One line per used channel, in channel order; the empty channel 2 has none.
    EXPECT_EQ(clip.text.substr(header.size()),
              "1\tPMR1\t446.006250\t\t0.000000\t\t88.5\t88.5\t023\tNN\t023\tTone->Tone\tFM\t6.25\t\t5.0W\t\t\t\t\t\r\n"
              "3\t\t439.500000\t-\t7.600000\tTSQL\t88.5\t123.0\t023\tNN\t023\tTone->Tone\tNFM\t5.00\t\t1.0W\t\t\t\t\t\r\n");
    // The records part holds every selected channel, empty or not, in a form decodeChannelRecords
    // can read back.
    auto records = decodeChannelRecords(clip.records);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 3u) << "the records carry the empty channel too";
}

TEST(PasteChannels, RecordsFillFromTheCurrentRowExactly) {
    const Memory_Image img = fixture();
    const Channel_Clip clip = copyChannels(img, {1, 2, 3});
    Memory_Image into = fixture();
    for (int n = 10; n <= 12; ++n) Commit_Name(into, n, "X");  // whatever was there goes
    // Channel 11 gets a used record on purpose. The copied empty channel 2 lands there, so the
    // check below shows that an empty record also overwrites.
    into.record(11) = into.record(1);
    // With records present they are used as they are: channel 10 gets 1, 11 gets the empty 2 and
    // 12 gets 3.
    const Paste_Outcome out = pasteChannels(into, 10, clip.records, clip.text, false);
    EXPECT_TRUE(sameChannels(into, 10, img, 1, 3));
    // Channels 1 to 9 lie above the current row 10 and must match the fixture unchanged.
    EXPECT_TRUE(sameChannels(into, 1, img, 1, 9)) << "nothing above the current row changes";
    EXPECT_TRUE(out.change.changed);
    // Row 11 counts as changed even though it was emptied.
    EXPECT_EQ(out.change.rows, (Channel_Set{10, 11, 12}));
    EXPECT_EQ(out.message, "");
}

TEST(PasteChannels, TextFromASpreadsheetOrACsvFile) {
    const Memory_Image img = fixture();
    const Channel_Clip clip = copyChannels(img, {1, 2, 3});
    struct Case {
        const char* what;
        std::string text;
        Channel_Set rows;
    };
    // The text holds lines only for used channels 1 and 3, so a text paste at 20 fills 20 and 21.
    // The empty channel 2 takes no row.
    const Case cases[] = {
        {"the table's own text", clip.text, {20, 21}},
        {"the same with bare line feeds", [&] {
             std::string t = clip.text;
             // std::erase on a string needs C++20; it turns CR LF into bare LF.
             std::erase(t, '\r');
             return t;
         }(), {20, 21}},
        {"commas, as in a CSV file", [&] {
             std::string t = clip.text;
             std::replace(t.begin(), t.end(), '\t', ',');
             return t;
         }(), {20, 21}},
    };
    for (const auto& c : cases) {
        Memory_Image into = fixture();
        // Passing no records forces the text path.
        const Paste_Outcome out = pasteChannels(into, 20, std::nullopt, c.text, false);
        EXPECT_EQ(out.change.rows, c.rows) << c.what;
        EXPECT_EQ(out.message, "") << c.what;
        // Rows follow one another: the empty channel between them had no line.
        EXPECT_EQ(into.record(20), img.record(1)) << c.what;
        EXPECT_EQ(into.record(21), img.record(3)) << c.what;
    }

    // A sheet of someone's own: columns by name, any order, CR LF, a Power in words.
    Memory_Image into = fixture();
    // Columns are matched by their header names. Missing columns take their defaults, and a blank
    // Name leaves channel 6 without a name.
    const Paste_Outcome out =
        pasteChannels(into, 5, std::nullopt, "Name\tFrequency\tPower\r\nhome\t446.1\tLow\r\n\t446.2\tHigh\r\n", false);
    EXPECT_EQ(out.change.rows, (Channel_Set{5, 6}));
    // The lower-case name is stored upper-cased.
    EXPECT_EQ(fillRowTexts(into, 5, false)[Col::Name], "HOME");
    EXPECT_EQ(fillRowTexts(into, 5, false)[Col::Power], "Low");
    // The frequency is shown with five decimals.
    EXPECT_EQ(fillRowTexts(into, 6, false)[Col::Rx], "446.20000");
}

TEST(PasteChannels, RowsTheRadioCannotHoldAreListedInOneMessage) {
    struct Case {
        const char* what;
        int at;
        bool records;
        Channel_Set rows;
        std::string message;
    };
    const Memory_Image img = fixture();
    const Case cases[] = {
        {"records past channel 128", 127, true, {127, 128},
         "Rows not pasted (2):\ncopied channel 3: no channel is left after channel 128\n"
         "copied channel 4: no channel is left after channel 128"},
        {"text past channel 128", 128, false, {128},
         "Rows not pasted (2):\nline 3: no channel is left after channel 128\n"
         "line 4: no channel is left after channel 128"},
    };
    for (const auto& c : cases) {
        const Channel_Clip clip = copyChannels(img, {1, 2, 3, 4});
        Memory_Image into = fixture();
        const Paste_Outcome out =
            pasteChannels(into, c.at, c.records ? std::optional(clip.records) : std::nullopt, clip.text, false);
        EXPECT_EQ(out.change.rows, c.rows) << c.what;
        EXPECT_EQ(out.message, c.message) << c.what;
    }

    // Channel 4 (470.5 MHz) lies outside a working range of 400..469 MHz.
    Memory_Image narrow = fixture();
    // Narrows the image's working range so that channel 4 no longer fits.
    encodeBand(narrow, {400, 469});
    const Channel_Clip clip = copyChannels(img, {3, 4});
    // Records at 50: channel 3 lands on 50, and channel 4 is refused, so 51 stays unused.
    Paste_Outcome out = pasteChannels(narrow, 50, clip.records, clip.text, false);
    EXPECT_EQ(out.change.rows, Channel_Set{50});
    EXPECT_FALSE(channelUsed(narrow, 51));
    EXPECT_EQ(out.message,
              "Rows not pasted (1):\ncopied channel 4: frequency 470.50000 is outside the working range 400 to 469 MHz");
    // The same refusal through the text path in Chinese: 60 gets channel 3, and only the message's
    // first line is compared.
    out = pasteChannels(narrow, 60, std::nullopt, clip.text, true);
    EXPECT_EQ(out.change.rows, Channel_Set{60});
    EXPECT_EQ(out.message.substr(0, out.message.find('\n')), "没有粘贴的行（1）：");
}

TEST(PasteChannels, NothingToPasteWritesNothing) {
    const Memory_Image img = fixture();
    // Copying nothing still yields the header line alone.
    const std::string header = copyChannels(img, {}).text;
    struct Case {
        const char* what;
        std::optional<std::string> records;
        std::string text;
        std::string messageStart;
    };
    // A non-empty messageStart names the expected opening of a refusal. Empty means the paste must
    // give no message at all.
    const Case cases[] = {
        {"an empty clipboard", std::nullopt, "", ""},
        {"the header alone", std::nullopt, header, ""},
        {"no records", encodeChannelRecords(img, {}), header, ""},
        {"only empty channels", std::nullopt, copyChannels(img, {2, 5}).text, ""},
        {"a text that is no channel list", std::nullopt, "hello\tworld\r\n1\t2\r\n",
         "The clipboard does not hold a channel list; nothing was pasted:\nline 1, Frequency: "},
        {"damaged records fall back to the text", std::string("RM7B channel records 1\n\x05"), "", ""},
    };
    for (const auto& c : cases) {
        Memory_Image into = img;
        const Paste_Outcome out = pasteChannels(into, 1, c.records, c.text, false);
        // The image must be unchanged byte for byte, and the outcome must not report a change.
        EXPECT_EQ(into, img) << c.what;
        EXPECT_FALSE(out.change.changed) << c.what;
        EXPECT_EQ(out.message.substr(0, c.messageStart.size()), c.messageStart) << c.what;
        EXPECT_EQ(out.message.empty(), c.messageStart.empty()) << c.what;
    }
}

}  // namespace
