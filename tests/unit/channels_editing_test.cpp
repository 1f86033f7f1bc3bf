// Storing cell edits into channel records: frequencies, drop-down choices,
// names, Clear, and the movement and key rules of the in-grid editors.

#include <gtest/gtest.h>

#include <vector>

#include "channels/channel_rules.h"
#include "channels/channel_texts.h"
#include "image/tones.h"

namespace rm7b {
namespace {

// An English working state with the given band limits and a fresh image.
Working_State band(int low, int high) {
    Working_State st;
    st.Lang_Chinese = false;
    st.Band_Low = low;
    st.Band_High = high;
    return st;
}

// Returns count bytes of record n, starting at byte from, as ints so that failures print readable
// numbers.
std::vector<int> bytes(const Memory_Image& img, int n, int from, int count) {
    std::vector<int> out;
    for (int b = from; b < from + count; ++b) out.push_back(img(n, b));
    return out;
}

const std::vector<int> Zero4{0, 0, 0, 0};
const std::vector<int> Erased5{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Typing 145 into an empty row fills RX bytes 0 to 3 with 145.00000 as packed BCD, low byte first.
// The offset is 0, the tones 0 and the flags 3, and name bytes 11 to 15 are erased to 0xFF. The
// row shows TX equal to RX, high power and wide.
TEST(CommitRx, TypedIntoAnEmptyRowCreatesADefaultChannel) {
    auto st = band(136, 174);
    auto r = Commit_RX(st, 9, "145");
    EXPECT_FALSE(r.message);
    EXPECT_EQ(bytes(st.Mem_Data, 9, 0, 4), (std::vector<int>{0x00, 0x00, 0x50, 0x14}));
    EXPECT_EQ(bytes(st.Mem_Data, 9, 4, 4), Zero4);
    EXPECT_EQ(bytes(st.Mem_Data, 9, 8, 3), (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(bytes(st.Mem_Data, 9, 11, 5), Erased5);
    EXPECT_EQ(r.row[Col::Rx], "145.00000");
    EXPECT_EQ(r.row[Col::Tx], "145.00000");
    EXPECT_EQ(r.row[Col::Power], "High");
    EXPECT_EQ(r.row[Col::Wide], "Wide");
}

// The band's upper limit counts as outside it. An entry below the band or not a number resets RX
// to the lower limit with a message, and an empty or blank entry deletes the row silently. editor
// is the text the in-grid editor keeps: the typed text unless it was reset.
TEST(CommitRx, EntriesAgainstTheBand) {
    struct Case {
        const char* typed;
        std::string stored;  // RX as drawn afterwards, empty when deleted
        bool warned;
        std::string editor;
    };
    const Case cases[] = {
        {"174", "136.00000", true, "136.00000"},  // the upper limit is out of band
        {"173.995", "173.99500", false, "173.995"},
        {"135.99", "136.00000", true, "136.00000"},
        {"abc", "136.00000", true, "136.00000"},
        {"136", "136.00000", false, "136"},
        {"136.013", "136.01250", false, "136.013"},  // snapped to the 6.25 kHz raster
        {"145.5MHz", "145.50000", false, "145.5MHz"},
        {"0145", "145.00000", false, "0145"},        // completing never shifts the digits
        {" 145", "145.00000", false, " 145"},
        {"", "", false, ""},
        {"   ", "", false, "   "},
    };
    for (const auto& c : cases) {
        auto st = band(136, 174);
        auto r = Commit_RX(st, 1, c.typed);
        EXPECT_EQ(r.row[Col::Rx], c.stored) << c.typed;
        EXPECT_EQ(static_cast<bool>(r.message), c.warned) << c.typed;
        if (c.warned) {
            EXPECT_EQ(r.message.text, &chann_texts::Rx_Out_Of_Band) << c.typed;
        }
        EXPECT_EQ(r.editor, c.editor) << c.typed;
    }
}

// Channel 4 at RX 400 MHz with every flag bit but the shift set, and a name.
Working_State duplexFixture() {
    auto st = band(350, 470);
    Commit_RX(st, 4, "400");
    // 0x3F sets the six low flag bits and leaves the two shift bits, 6 and 7, at 0.
    st.Mem_Data(4, 10) = 0x3F;
    for (int i = 11; i < 16; ++i) st.Mem_Data(4, i) = 12;
    return st;
}

// TX is stored as the offset from RX 400 plus a direction in bits 6 and 7 of byte 10. 405 gives
// offset 5 with shift 1, 395 gives offset 5 with shift 2, and 400 gives offset 0 with shift 0.
TEST(CommitTx, StoresOffsetAndDirection) {
    struct Case {
        const char* tx;
        int shift;
        std::vector<int> offset;
        std::string shown;
    };
    const Case cases[] = {
        {"405", 1, {0x00, 0x00, 0x50, 0x00}, "405.00000"},
        {"395", 2, {0x00, 0x00, 0x50, 0x00}, "395.00000"},
        {"400", 0, Zero4, "400.00000"},
        {"400.6", 1, {0x00, 0x00, 0x06, 0x00}, "400.60000"},
        {"", 0, Zero4, "400.00000"},  // emptying the cell makes the channel simplex
    };
    for (const auto& c : cases) {
        auto st = duplexFixture();
        // Starting from a duplex TX of 410 shows each case overwriting an offset and direction
        // already set.
        Commit_TX(st, 4, "410");
        auto r = Commit_TX(st, 4, c.tx);
        EXPECT_FALSE(r.message) << c.tx;
        EXPECT_EQ(st.Mem_Data(4, 10) >> 6, c.shift) << c.tx;
        EXPECT_EQ(st.Mem_Data(4, 10) & 0x3F, 0x3F) << c.tx << ": other flag bits kept";
        EXPECT_EQ(bytes(st.Mem_Data, 4, 4, 4), c.offset) << c.tx;
        EXPECT_EQ(r.row[Col::Tx], c.shown) << c.tx;
        EXPECT_EQ(r.row[Col::Name], "AAAAA") << c.tx;
    }
}

// TX 405 is kept while RX moves. RX 401 leaves an upward offset of 4, and RX 410 turns it into a
// downward offset of 5.
TEST(CommitRx, ChangingRxKeepsTheTransmitFrequency) {
    auto st = duplexFixture();
    Commit_TX(st, 4, "405");
    auto r = Commit_RX(st, 4, "401");
    EXPECT_EQ(st.Mem_Data(4, 10) >> 6, 1);
    EXPECT_EQ(bytes(st.Mem_Data, 4, 4, 4), (std::vector<int>{0x00, 0x00, 0x40, 0x00}));
    EXPECT_EQ(r.row[Col::Tx], "405.00000");
    EXPECT_EQ(r.row[Col::Name], "AAAAA");  // an existing channel keeps its other settings

    Commit_RX(st, 4, "410");
    EXPECT_EQ(st.Mem_Data(4, 10) >> 6, 2);
    EXPECT_EQ(bytes(st.Mem_Data, 4, 4, 4), (std::vector<int>{0x00, 0x00, 0x50, 0x00}));
}

TEST(CommitRx, EmptyingAUsedChannelDeletesItWithoutAMessage) {
    auto st = duplexFixture();
    auto r = Commit_RX(st, 4, "");
    EXPECT_FALSE(r.message);
    // Emptying the RX of a used channel returns the whole image to a fresh one, name included.
    EXPECT_EQ(st.Mem_Data, Memory_Image());
    EXPECT_EQ(r.row[Col::Tx], "");
}

// 470 is the upper limit and so out of band. TX falls back to the lower limit, 350, which is below
// RX 400, so the shift becomes 2.
TEST(CommitTx, OutOfBandIsResetToTheLowerLimit) {
    auto st = duplexFixture();
    auto r = Commit_TX(st, 4, "470");
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message.text, &chann_texts::Tx_Out_Of_Band);
    EXPECT_EQ(r.editor, "350.00000");
    EXPECT_EQ(r.row[Col::Tx], "350.00000");
    EXPECT_EQ(st.Mem_Data(4, 10) >> 6, 2);
}

// Channel 2 has no RX, so TX is refused, the editor is emptied and the image is left fresh.
TEST(CommitTx, RefusedWhileTheRowHasNoReceiveFrequency) {
    auto st = band(136, 174);
    auto r = Commit_TX(st, 2, "145");
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message.text, &chann_texts::Rx_First);
    EXPECT_EQ(r.editor, "");
    EXPECT_EQ(st.Mem_Data, Memory_Image());

    r = Commit_TX(st, 2, "");  // the emptied editor committed again: silent
    EXPECT_FALSE(r.message);
    EXPECT_EQ(st.Mem_Data, Memory_Image());
}

// A cell committed by Enter is committed again when the current cell moves:
// the second commit, from what the editor then holds, changes nothing and is silent.
TEST(Commit, ASecondCommitOfTheEditorTextIsSilentAndChangesNothing) {
    struct Case {
        int col;
        const char* typed;
    };
    const Case cases[] = {{Col::Rx, "174"}, {Col::Rx, "145.013"}, {Col::Rx, ""}, {Col::Tx, "180"},
                          {Col::Tx, "146.6"}, {Col::Tx, ""}};
    for (const auto& c : cases) {
        auto st = band(136, 174);
        Commit_RX(st, 1, "145");
        // Both commit functions share one signature, so the same check runs for either column.
        auto commit = c.col == Col::Rx ? Commit_RX : Commit_TX;
        // first.editor is what the editor holds after the first commit: the typed text or its
        // reset value.
        auto first = commit(st, 1, c.typed);
        const Memory_Image after = st.Mem_Data;
        auto second = commit(st, 1, first.editor);
        EXPECT_FALSE(second.message) << c.typed;
        EXPECT_EQ(st.Mem_Data, after) << c.typed;
        EXPECT_EQ(second.row, first.row) << c.typed;
    }
}

// Starting from flags 0x0B, decoder positions 157 and above are inverted codes stored as position
// - 106 with flag 0x10, so 157 gives 51 and 262 gives 156. Encoder positions work the same with
// flag 0x20. Power sets bit 0 and width sets bit 1 of byte 10.
TEST(StoreSelection, WritesTheChosenPositionAtOnce) {
    struct Case {
        int col;
        int pos;
        int byte;
        int value;
        int flags;  // byte 10 afterwards, from 0x0B
    };
    const Case cases[] = {
        {Col::Dec, 157, 8, 51, 0x1B},  {Col::Dec, 156, 8, 156, 0x0B}, {Col::Dec, 0, 8, 0, 0x0B},
        {Col::Dec, 262, 8, 156, 0x1B}, {Col::Dec, 23, 8, 23, 0x0B},   {Col::Enc, 157, 9, 51, 0x2B},
        {Col::Enc, 51, 9, 51, 0x0B},   {Col::Power, 0, 10, 0x0A, 0x0A}, {Col::Power, 1, 10, 0x0B, 0x0B},
        {Col::Wide, 0, 10, 0x09, 0x09}, {Col::Wide, 1, 10, 0x0B, 0x0B},
    };
    for (const auto& c : cases) {
        Memory_Image img;
        img(6, 0) = 0;
        img(6, 8) = 7;
        img(6, 9) = 7;
        img(6, 10) = 0x0B;
        storeSelection(img, 6, c.col, c.pos);
        EXPECT_EQ(img(6, c.byte), c.value) << c.col << "/" << c.pos;
        EXPECT_EQ(img(6, 10), c.flags) << c.col << "/" << c.pos;
    }
}

// Position 200 is inverted code 94 and sets 0x10; choosing normal code 94 clears it again, leaving
// 0x03.
TEST(StoreSelection, InvertedChoiceClearsAgainOnANormalOne) {
    Memory_Image img;
    img(6, 10) = 0x03;
    storeSelection(img, 6, Col::Dec, 200);
    EXPECT_EQ(img(6, 10), 0x13);
    storeSelection(img, 6, Col::Dec, 94);
    EXPECT_EQ(img(6, 10), 0x03);
}

TEST(DropDown, ChoicesAndTheCellTextTheyShow) {
    auto tones = dropDownItems(Col::Enc, false);
    // OFF, 156 normal codes and 106 inverted ones make 263 entries.
    ASSERT_EQ(tones.size(), 263u);
    EXPECT_EQ(tones[0], "OFF");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(tones[157], "D023I");
    EXPECT_EQ(dropDownItems(Col::Dec, true)[0], "关");
    EXPECT_EQ(dropDownItems(Col::Wide, true), (std::vector<std::string>{"窄带", "宽带"}));
    EXPECT_EQ(dropDownItems(Col::Rx, false).size(), 0u);

    // toneText(51) is the cell text with its padding blanks and still maps back to 51. An empty
    // cell has no position, so it gives -1.
    EXPECT_EQ(dropDownPosition(Col::Dec, toneText(51), false), 51);  // drawn with its blanks
    EXPECT_EQ(dropDownPosition(Col::Dec, "OFF", false), 0);
    EXPECT_EQ(dropDownPosition(Col::Power, "High", false), 1);
    EXPECT_EQ(dropDownPosition(Col::Dec, "", false), -1);
}

TEST(EditorFor, WhichCellsOpenWhichEditor) {
    Row_Texts used{"1", "145.00000", "145.00000", "OFF", "OFF", "High", "Wide", ""};
    Row_Texts noTx = used;
    noTx[Col::Tx] = "";
    Row_Texts empty{"1"};
    const Editor expectUsed[] = {Editor::None, Editor::Text, Editor::Text, Editor::Drop_Down,
                                 Editor::Drop_Down, Editor::Drop_Down, Editor::Drop_Down, Editor::Text};
    const Editor expectEmpty[] = {Editor::None, Editor::Text, Editor::Text, Editor::None,
                                  Editor::None, Editor::None, Editor::None, Editor::None};
    // A used row opens an editor in every column but the channel number. An empty row opens only
    // RX and TX, and without TX the encoder stays closed.
    for (int c = 0; c < Col::Count; ++c) {
        EXPECT_EQ(editorFor(c, used), expectUsed[c]) << c;
        EXPECT_EQ(editorFor(c, empty), expectEmpty[c]) << c;
    }
    EXPECT_EQ(editorFor(Col::Enc, noTx), Editor::None);
}

TEST(EnterTarget, MovementTable) {
    Row_Texts used{"5", "145.00000", "145.00000", "OFF", "OFF", "High", "Wide", "AB"};
    Row_Texts noTx = used;
    noTx[Col::Tx] = "";
    Row_Texts empty{"5"};
    struct Case {
        int row, col;
        const Row_Texts* texts;
        Cell to;
    };
    // Enter goes from RX to TX. From TX it goes to the next row's RX on an empty row, or to the
    // decoder on a used row. Without TX, the decoder skips the encoder and goes to power, and the
    // name ends the row. On channel 128 the last step stays in the row at RX.
    const Case cases[] = {
        {5, Col::Rx, &empty, {5, Col::Tx}},     {5, Col::Tx, &empty, {6, Col::Rx}},
        {128, Col::Tx, &empty, {128, Col::Rx}}, {5, Col::Tx, &used, {5, Col::Dec}},
        {5, Col::Dec, &used, {5, Col::Enc}},    {5, Col::Dec, &noTx, {5, Col::Power}},
        {5, Col::Enc, &used, {5, Col::Power}},  {5, Col::Wide, &used, {5, Col::Name}},
        {5, Col::Name, &used, {6, Col::Rx}},    {128, Col::Name, &used, {128, Col::Rx}},
    };
    for (const auto& c : cases) EXPECT_EQ(enterTarget(c.row, c.col, *c.texts), c.to) << c.row << "/" << c.col;
}

TEST(KeyAccepted, LengthLimitsOfTheTextBox) {
    struct Case {
        int col;
        const char* text;
        Key key;
        bool accepted;
    };
    // RX and TX take ten characters, not counting surrounding blanks, and Enter is refused at ten
    // as well. A name takes five characters, counted as characters rather than bytes, and Enter
    // and Backspace still pass at five.
    const Case cases[] = {
        {Col::Rx, "145.01250", Key::Character, true},  // nine: the tenth still goes in
        {Col::Rx, "145.012500", Key::Character, false},
        {Col::Rx, "145.012500", Key::Enter, false},
        {Col::Rx, "145.012500", Key::Backspace, true},
        {Col::Tx, "  145.0125  ", Key::Character, true},  // blanks around do not count
        {Col::Name, "ABCD", Key::Character, true},
        {Col::Name, "ABCDE", Key::Character, false},
        {Col::Name, "ABCDE", Key::Enter, true},
        {Col::Name, "ABCDE", Key::Backspace, true},
        {Col::Name, "中文中文中", Key::Character, false},  // characters, not bytes
        {Col::Name, "中文", Key::Character, true},
    };
    for (const auto& c : cases) EXPECT_EQ(keyAccepted(c.col, c.text, c.key), c.accepted) << c.col << " " << c.text;

    // limitText cuts to the same limits: eight letters become five, and fourteen RX characters
    // become ten.
    EXPECT_EQ(limitText(Col::Name, "abcdefgh"), "abcde");
    EXPECT_EQ(limitText(Col::Name, " ab "), " ab ");
    EXPECT_EQ(limitText(Col::Rx, "145.0125000000"), "145.012500");
}

TEST(ClearChannels, EmptiesChannelsAndNameAreaOnly) {
    Memory_Image img;
    img.fill(0x11);
    clearChannels(img);
    for (int r = 0; r < Record_Count; ++r) {
        // Records 1 to 128 and 160 to 199 are erased to 0xFF; every other record keeps its 0x11.
        const bool cleared = (r >= 1 && r <= 128) || (r >= 160 && r <= 199);
        for (int b = 0; b < Record_Size; ++b) ASSERT_EQ(img(r, b), cleared ? 0xFF : 0x11) << r << "," << b;
    }
}

TEST(WindowTexts, CaptionAndHeader) {
    EXPECT_EQ(captionText(1, false), "Channel Information [ Channel -  1 ]");
    EXPECT_EQ(captionText(128, true), "信道参数编辑 [ 信道 -  128 ]");
    // The English grid format gives eight columns whose titles keep their padding blanks; the name
    // column's alignment mark is ^.
    auto cols = parseGridFormat(chann_texts::Grid_Format.en);
    ASSERT_EQ(cols.size(), 8u);
    EXPECT_EQ(cols[0].title, "Channel");
    EXPECT_EQ(cols[5].title, " TX Power ");
    EXPECT_EQ(cols[7].title, "  Name  ");
    EXPECT_EQ(cols[7].align, '^');
    EXPECT_EQ(parseGridFormat(chann_texts::Grid_Format.zh)[1].title, "接收频率(MHZ)");
}

}  // namespace
}  // namespace rm7b
