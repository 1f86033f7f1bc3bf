// The channel table as a spreadsheet: inserting, removing, moving, sorting
// and emptying whole channels, the priority channel following its channel,
// the records' clipboard bytes, and a TX entry given as an offset from RX.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/channel_ops.h"
#include "channels/channel_rules.h"
#include "channels/channel_texts.h"
#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {
namespace {

// A used channel record that says which channel it was made for: `id` is
// read back from its receive frequency (400 MHz + id x 12.5 kHz).
Record tagged(int id) {
    Memory_Image one;
    writeBcd(one, 1, Chan::Rx, freq10ToBcd(40000000 + id * 1250));
    writeBcd(one, 1, Chan::Offset, {0, 0, 0, 0});
    New_Chann(one, 1);
    return one.record(1);
}

// Channels `used` hold their own tagged records; the priority channel is `priority`.
Memory_Image table(const std::vector<int>& used, int priority = 1) {
    Memory_Image img;
    for (int n : used) img.record(n) = tagged(n);
    setField(img, Opt::Priority_Channel, priority);
    return img;
}

Memory_Image fullTable(int priority = 1) {
    std::vector<int> all;
    for (int n = 1; n <= Channel_Count; ++n) all.push_back(n);
    return table(all, priority);
}

// The tag of every channel 1..128, 0 for an empty one.
std::vector<int> tags(const Memory_Image& img) {
    std::vector<int> out;
    for (int n = 1; n <= Channel_Count; ++n)
        out.push_back(channelUsed(img, n) ? static_cast<int>((bcdToFreq10(readBcd(img, n, Chan::Rx)) - 40000000) / 1250) : 0);
    return out;
}

// The first channels' tags, followed by empty channels: {1, 0, 2} is
// channel 1's record, an empty channel, channel 2's record, then empty ones.
std::vector<int> expectTags(std::vector<int> first) {
    first.resize(Channel_Count, 0);
    return first;
}

std::vector<int> shiftedDown() {  // a full table after a blank row at channel 1
    std::vector<int> out{0};
    for (int n = 1; n < Channel_Count; ++n) out.push_back(n);
    return out;
}

int priority(const Memory_Image& img) { return getField(img, Opt::Priority_Channel); }

// Each case starts from a fresh copy of its image, because the cases are const and the insert
// works in place.
TEST(InsertBlankChannel, MovesTheChannelsBelowDownOne) {
    struct Case {
        const char* what;
        Memory_Image img;
        int at;
        std::vector<int> tags;
        bool changed;
    };
    // Inserting at 2 of {1,2,3} moves rows 2..127 down one and leaves row 2 blank. A full table
    // loses its channel 128. When the row at the insert point and every row below it is already
    // empty, the insert reports no change. Rows 0 and 129 lie outside 1..128 and leave the table
    // alone.
    const Case cases[] = {
        {"between used channels", table({1, 2, 3}), 2, expectTags({1, 0, 2, 3}), true},
        {"a full table drops channel 128", fullTable(), 1, shiftedDown(), true},
        {"at row 128 of a full table", fullTable(), 128, [] { auto t = tags(fullTable()); t[127] = 0; return t; }(), true},
        {"only empty channels below", table({1, 2}), 3, expectTags({1, 2}), false},
        {"outside the table", table({1, 2}), 0, expectTags({1, 2}), false},
        {"past the table", table({1, 2}), 129, expectTags({1, 2}), false},
    };
    for (const auto& c : cases) {
        Memory_Image img = c.img;
        const Rows_Change r = insertBlankChannel(img, c.at);
        EXPECT_EQ(tags(img), c.tags) << c.what;
        EXPECT_EQ(r.changed, c.changed) << c.what;
    }
    // insertDropsLast depends only on whether channel 128 is used: {1,127} leaves 128 empty, while
    // {128} would push it out.
    EXPECT_FALSE(insertDropsLast(table({1, 127})));
    EXPECT_TRUE(insertDropsLast(table({128})));
}

TEST(RemoveChannels, MovesTheChannelsBelowUp) {
    struct Case {
        const char* what;
        Memory_Image img;
        Channel_Set rows;
        std::vector<int> tags;
        bool changed;
        Channel_Set selected;
    };
    // The order and repeats of the selection do not matter: {3,1} closes 2 and 4 up to rows 1 and
    // 2. The selection returned is the single lowest in-range row given, even when nothing moved,
    // as with {5}. Removing channel 128 of a full table leaves row 128 empty.
    const Case cases[] = {
        {"one row", table({1, 2, 3, 4}), {2}, expectTags({1, 3, 4}), true, {2}},
        {"rows apart", table({1, 2, 3, 4}), {3, 1}, expectTags({2, 4}), true, {1}},
        {"repeats and numbers outside the table", table({1, 2, 3}), {0, 2, 129, 2}, expectTags({1, 3}), true, {2}},
        {"an empty selection", table({1, 2, 3}), {}, expectTags({1, 2, 3}), false, {}},
        {"channel 128 of a full table", fullTable(), {128}, [] { auto t = tags(fullTable()); t[127] = 0; return t; }(),
         true, {128}},
        {"an empty channel with nothing below", table({1}), {5}, expectTags({1}), false, {5}},
    };
    for (const auto& c : cases) {
        Memory_Image img = c.img;
        const Rows_Change r = removeChannels(img, c.rows);
        EXPECT_EQ(tags(img), c.tags) << c.what;
        EXPECT_EQ(r.changed, c.changed) << c.what;
        EXPECT_EQ(r.rows, c.selected) << c.what;
    }
}

TEST(MoveChannels, SwapsEachSelectedChannelWithItsNeighbour) {
    struct Case {
        const char* what;
        Memory_Image img;
        Channel_Set rows;
        int step;
        std::vector<int> tags;
        Channel_Set selected;
    };
    const Memory_Image four = table({1, 2, 3, 4});
    // A selection moves as a whole or not at all. {1,3} up and {5,128} down would each push one
    // row out of 1..128, so no row moves and the selection stays as given. Otherwise each selected
    // row swaps with its neighbour and the selection follows. For example, {2,3} up carries
    // channel 1 to row 3 and gives {1,2}. An empty channel in the selection moves like a used one:
    // {4,5} down becomes {5,6}.
    const Case cases[] = {
        {"a block up", four, {2, 3}, -1, expectTags({2, 3, 1, 4}), {1, 2}},
        {"a block down", four, {1, 2}, 1, expectTags({3, 1, 2, 4}), {2, 3}},
        {"rows apart up", four, {2, 4}, -1, expectTags({2, 1, 4, 3}), {1, 3}},
        {"rows apart down", four, {1, 3}, 1, expectTags({2, 1, 4, 3}), {2, 4}},
        {"up at the top: nothing moves", four, {1, 3}, -1, expectTags({1, 2, 3, 4}), {1, 3}},
        {"down at 128: nothing moves", fullTable(), {5, 128}, 1, tags(fullTable()), {5, 128}},
        {"down to 128", fullTable(), {127}, 1, [] { auto t = tags(fullTable()); std::swap(t[126], t[127]); return t; }(), {128}},
        {"a block ending in an empty channel down", four, {4, 5}, 1, expectTags({1, 2, 3, 0, 4, 0}), {5, 6}},
        {"an empty selection", four, {}, 1, expectTags({1, 2, 3, 4}), {}},
    };
    for (const auto& c : cases) {
        Memory_Image img = c.img;
        const Rows_Change r = moveChannels(img, c.rows, c.step);
        EXPECT_EQ(tags(img), c.tags) << c.what;
        EXPECT_EQ(r.rows, c.selected) << c.what;
        // Expected change is taken from comparing the image with its original, so every case
        // checks that `changed` agrees with what really happened.
        EXPECT_EQ(r.changed, !(img == c.img)) << c.what;
    }
}

TEST(SortChannels, ReordersTheSelectionAmongItsOwnPlaces) {
    // Channels 1..6 with receive frequencies out of order (tags) and names;
    // channel 3 is empty.
    struct Made {
        int tag;
        const char* name;
    };
    // The entry for channel 3 has tag 0, so the loop leaves it empty. Channel 2 is used but gets
    // an empty name.
    const Made made[] = {{5, "DELTA"}, {3, ""}, {0, ""}, {1, "ALPHA"}, {2, "ZULU"}, {6, "ALPHA"}};
    Memory_Image img;
    for (int n = 1; n <= 6; ++n) {
        if (!made[n - 1].tag) continue;
        img.record(n) = tagged(made[n - 1].tag);
        Commit_Name(img, n, made[n - 1].name);
    }
    // The priority channel points at channel 2, whose tag is 3, so later checks can follow that
    // record by its tag.
    setField(img, Opt::Priority_Channel, 2);

    Memory_Image byRx = img;
    // Among rows 1..5 the used tags are 5, 3, 1, 2. By RX they become 1, 2, 3, 5, the empty
    // channel goes to row 5, and row 6 (tag 6) is outside the selection and untouched. The tag-3
    // record ends at row 3.
    Rows_Change r = sortChannels(byRx, {1, 2, 3, 4, 5}, Sort_Key::Rx);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.rows, (Channel_Set{1, 2, 3, 4, 5}));
    EXPECT_EQ(tags(byRx), expectTags({1, 2, 3, 5, 0, 6})) << "channel 6 is not selected; the empty one goes last";
    EXPECT_EQ(priority(byRx), 3) << "the priority channel follows its channel";

    Memory_Image byName = img;
    sortChannels(byName, {1, 2, 3, 4, 5, 6}, Sort_Key::Name);
    // ALPHA (4) before ALPHA (6) as they stood, DELTA, ZULU, then the channel
    // without a name, then the empty one.
    EXPECT_EQ(tags(byName), expectTags({1, 6, 5, 2, 3, 0}));
    // The unnamed tag-3 record falls behind every named one to row 5, so the priority channel goes
    // from 2 to 5.
    EXPECT_EQ(priority(byName), 5);

    Memory_Image sorted = byRx;
    EXPECT_FALSE(sortChannels(sorted, {1, 2, 3, 4, 5}, Sort_Key::Rx).changed) << "sorting twice changes nothing";
    // An empty selection sorts nothing and reports no change.
    EXPECT_FALSE(sortChannels(sorted, {}, Sort_Key::Name).changed);
}

TEST(PriorityChannel, FollowsItsChannel) {
    struct Case {
        const char* what;
        int before;
        int after;
        void (*op)(Memory_Image&);
    };
    // Every case runs on a full table. Moving channel 3 up swaps it with channel 2, so a priority
    // on 3 goes to 2 and a priority on 2 goes to 3. An insert at or above the priority row adds
    // one; an insert or removal below it does nothing. Removing a row above subtracts one. When
    // its own channel is removed, pushed out, or emptied, the number stays as it was.
    const Case cases[] = {
        {"moved up with its channel", 3, 2, [](Memory_Image& m) { moveChannels(m, {3}, -1); }},
        {"its channel passed over by a move", 2, 3, [](Memory_Image& m) { moveChannels(m, {3}, -1); }},
        {"a move elsewhere", 7, 7, [](Memory_Image& m) { moveChannels(m, {3}, 1); }},
        {"a row inserted above", 3, 4, [](Memory_Image& m) { insertBlankChannel(m, 2); }},
        {"a row inserted below", 3, 3, [](Memory_Image& m) { insertBlankChannel(m, 4); }},
        {"a row removed above", 3, 2, [](Memory_Image& m) { removeChannels(m, {1}); }},
        {"its own channel removed: it keeps its number", 3, 3, [](Memory_Image& m) { removeChannels(m, {3}); }},
        {"pushed out of the table: it keeps its number", 128, 128, [](Memory_Image& m) { insertBlankChannel(m, 1); }},
        {"its channel emptied", 3, 3, [](Memory_Image& m) { emptyChannels(m, {3}); }},
    };
    for (const auto& c : cases) {
        Memory_Image img = fullTable(c.before);
        c.op(img);
        EXPECT_EQ(priority(img), c.after) << c.what;
    }
    // A value no channel has (left by another program) is left alone.
    Memory_Image img = fullTable(0);
    insertBlankChannel(img, 1);
    EXPECT_EQ(priority(img), 0);
}

TEST(EmptyChannels, EmptiesOnlyTheSelection) {
    // Channel 3 is both emptied and the priority channel, which shows that emptying a channel
    // leaves the priority number as it is.
    Memory_Image img = table({1, 2, 3, 4}, 3);
    Rows_Change r = emptyChannels(img, {2, 3});
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(tags(img), expectTags({1, 0, 0, 4}));
    // Comparing with a default image's record checks every byte of the record, not only the used
    // mark.
    EXPECT_EQ(img.record(2), Memory_Image().record(2)) << "all 16 bytes erased";
    EXPECT_EQ(priority(img), 3);
    // Emptying already empty channels, or none, reports no change.
    EXPECT_FALSE(emptyChannels(img, {2, 3}).changed) << "already empty";
    EXPECT_FALSE(emptyChannels(img, {}).changed);
}

TEST(ChannelRecords, TravelWithTheirChannelNumbers) {
    Memory_Image img = table({1, 3});
    // Byte 10 of channel 3 gets bit 0x04 set, so the comparison at the end shows that the whole
    // record is carried, not only the fields the table draws.
    img(3, 10) |= 0x04;  // a flag bit no editor shows travels too
    // The channels are given as {3,1,2}, but the decoded entries come back as 1, 2, 3. Channel 2
    // is empty and is still carried.
    const std::string bytes = encodeChannelRecords(img, {3, 1, 2});
    auto decoded = decodeChannelRecords(bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 3u);
    EXPECT_EQ((*decoded)[0].channel, 1);
    EXPECT_EQ((*decoded)[1].record, Memory_Image().record(2)) << "an empty channel is carried as empty";
    EXPECT_EQ((*decoded)[2].record, img.record(3));

    // Encoding no channels gives the part every encoding starts with. Its length is the index of
    // the first byte after that part, which badChannel sets to 0 below.
    auto none = decodeChannelRecords(encodeChannelRecords(img, {}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    std::string badChannel = bytes;
    badChannel[encodeChannelRecords(img, {}).size()] = 0;
    // Decoding fails on empty input, on tab-separated text, on an encoding cut short by one byte,
    // and on the altered first entry.
    for (const std::string& bad : {std::string(), std::string("145.5\t"), bytes.substr(0, bytes.size() - 1), badChannel})
        EXPECT_FALSE(decodeChannelRecords(bad)) << bad.size();
}

TEST(SheetEntries, EveryCommandOnceWithCaptionsInBothLanguages) {
    std::vector<Sheet_Command> seen;
    for (const auto& e : sheetEntries()) {
        seen.push_back(e.command);
        EXPECT_FALSE(e.caption->zh.empty());
        EXPECT_FALSE(e.caption->en.empty());
    }
    EXPECT_EQ(seen.size(), 10u);
    // After sorting, unique returns end() only when no two neighbours are equal, meaning no
    // command appears twice among the ten.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

// --- a TX entry as an offset from RX -------------------------------------------------

TEST(CommitTx, AnEntryWithASignIsAnOffsetFromRx) {
    struct Case {
        const char* typed;
        std::string shownTx;
        int shift;
        bool warned;
    };
    // From RX 439.5 MHz, "-7.6" stores 431.9 MHz with shift 2, "+5" stores 444.5 MHz with shift 1,
    // and "+0" stores shift 0. The band excludes its upper end, so 470 is rejected. An out-of-band
    // or negative result is stored as TX = Band_Low. From 439.5 that is a downward shift (2) of
    // 39.5 MHz.
    const Case cases[] = {
        {"-7.6", "431.90000", 2, false},
        {"+5", "444.50000", 1, false},
        {" +0.6 ", "440.10000", 1, false},
        {"+0", "439.50000", 0, false},
        {"-39.5", "400.00000", 2, false},     // the lower limit itself is in band
        {"+30.5", "400.00000", 2, true},      // 470: out of band, reset to the lower limit
        {"-440", "400.00000", 2, true},       // below zero
    };
    for (const auto& c : cases) {
        Working_State st;
        st.Lang_Chinese = false;
        st.Band_Low = 400;
        st.Band_High = 470;
        // The offset needs a receive frequency, so RX is committed before each TX entry.
        Commit_RX(st, 1, "439.5");
        auto r = Commit_TX(st, 1, c.typed);
        EXPECT_EQ(r.row[Col::Tx], c.shownTx) << c.typed;
        EXPECT_EQ(getBits(st.Mem_Data, 1, Chan::Shift), c.shift) << c.typed;
        EXPECT_EQ(static_cast<bool>(r.message), c.warned) << c.typed;
        if (c.warned) {
            EXPECT_EQ(r.message.text, &chann_texts::Tx_Out_Of_Band) << c.typed;
        }
        // The text box is left holding the frequency, so committing it again changes nothing.
        EXPECT_EQ(r.editor, c.shownTx) << c.typed;
        const Memory_Image after = st.Mem_Data;
        // The editor text carries no sign, so committing it again is taken as a plain frequency.
        // It neither warns nor changes the image.
        EXPECT_FALSE(Commit_TX(st, 1, r.editor).message) << c.typed;
        EXPECT_EQ(st.Mem_Data, after) << c.typed;
    }
    // This state keeps its default band and language and checks only the stored offset bytes.
    Working_State st;
    Commit_RX(st, 1, "439.5");
    Commit_TX(st, 1, "-7.6");
    EXPECT_EQ(readBcd(st.Mem_Data, 1, Chan::Offset), (Bcd{0x00, 0x00, 0x76, 0x00})) << "7.6 MHz offset";
}

TEST(CommitTx, AnOffsetNeedsAReceiveFrequencyFirst) {
    Working_State st;
    // Channel 2 has no RX yet. The offset is refused with the Rx_First text, and the image stays
    // byte for byte as default-constructed.
    auto r = Commit_TX(st, 2, "+5");
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message.text, &chann_texts::Rx_First);
    EXPECT_EQ(st.Mem_Data, Memory_Image());
}

}  // namespace
}  // namespace rm7b
