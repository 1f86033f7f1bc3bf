// The channel card: which rows and settings it holds, its title, the paper
// of a country and how its lines go onto pages.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "channels/channel_rules.h"
#include "files/channel_card.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "settings/choice_fields.h"
#include "settings/fm_rules.h"
#include "settings/model_rules.h"

namespace rm7b {
namespace {

// Commits the same receive frequency to each listed channel on a fresh model-1 image, so exactly
// those channels are in use. The list order does not matter, because the card sorts its rows by
// channel number.
Working_State withChannels(std::initializer_list<int> channels) {
    Working_State st;
    st.Mem_Data = startImage(1);
    for (int n : channels) Commit_RX(st, n, "431.5");
    return st;
}

// Walks the settings sections in order and returns the first pair whose label matches, or nullptr
// if none does. The pointer points into the card passed in, so it is valid only while that card
// lives.
const Card_Pair* findPair(const Channel_Card& card, std::string_view label) {
    for (const auto& s : card.settings)
        for (const auto& p : s.pairs)
            if (p.label == label) return &p;
    return nullptr;
}

TEST(ChannelCard, HoldsTheUsedRowsInChannelOrderAsTheTableDrawsThem) {
    // The channels are committed out of order (128, 3, 40) so the test can show that the card
    // lists them by number: row 0 is channel 3, row 1 is channel 40 and row 2 is channel 128.
    Working_State st = withChannels({128, 3, 40});
    // The name is given in lower case; the check below expects the upper-cased text the table
    // shows.
    Commit_Name(st.Mem_Data, 40, "rpt");
    // Both languages must give the same rows, each in its own words.
    for (bool zh : {true, false}) {
        Channel_Card card = makeChannelCard(st, {}, "2026-12-13", zh);
        ASSERT_EQ(card.rows.size(), 3u);
        int at = 0;
        for (int n : {3, 40, 128}) {
            Row_Texts drawn = fillRowTexts(st.Mem_Data, n, zh);
            // Every cell must equal the table's drawn text for the same channel and column, with
            // padding trimmed, so the card cannot drift from what the table shows.
            for (int c = 0; c < Col::Count; ++c) EXPECT_EQ(card.rows[at][c], Trim(drawn[c])) << n << " " << c;
            ++at;
        }
        // Row 1 holds channel 40, the one renamed above.
        EXPECT_EQ(card.rows[1][Col::Name], "RPT");
        // Row 0 is channel 3, which was never given a power, so it shows high power in either
        // language.
        EXPECT_EQ(card.rows[0][Col::Power], zh ? "高" : "High");
    }
}

TEST(ChannelCard, HeaderIsTheTablesColumnTitles) {
    // With no channel in use the card has no rows, but the header still carries every column
    // title.
    Channel_Card en = makeChannelCard(withChannels({}), {}, "", false);
    Channel_Card zh = makeChannelCard(withChannels({}), {}, "", true);
    EXPECT_TRUE(en.rows.empty());
    EXPECT_EQ(en.header[Col::Number].title, "Channel");
    EXPECT_EQ(en.header[Col::Power].title, "TX Power");
    EXPECT_EQ(en.header[Col::Name].title, "Name");
    EXPECT_EQ(zh.header[Col::Rx].title, "接收频率(MHZ)");
    EXPECT_EQ(zh.header[Col::Name].title, "信道名称");
}

TEST(ChannelCard, TitleNamesModelBandOriginAndDate) {
    Working_State uhf = withChannels({});
    // The VHF state is built by hand on a model-0 image with Cur_Model 0. The title then names the
    // VHF model and the 136--174 MHZ band.
    Working_State vhf;
    vhf.Mem_Data = startImage(0);
    vhf.Cur_Model = 0;
    struct Case {
        const Working_State* st;
        Card_Origin origin;
        bool zh;
        const char* expected;
    };
    // A file origin adds only the file's name, never its directories. A radio origin adds a fixed
    // phrase. A default origin adds nothing between the band and the date.
    const Case cases[] = {
        {&uhf, {Card_Origin::Kind::File, "/home/ann/radios/club.chann"}, false,
         "RM7B Dira-UHF  Band: 400--470 MHZ  File: club.chann  Date: 2026-12-13"},
        {&uhf, {Card_Origin::Kind::File, "club.chann"}, true,
         "RM7B Dira-UHF  频段：400--470 MHZ  文件：club.chann  日期：2026-12-13"},
        {&vhf, {Card_Origin::Kind::Radio, {}}, false,
         "RM7B Dira-VHF  Band: 136--174 MHZ  read from radio  Date: 2026-12-13"},
        {&vhf, {Card_Origin::Kind::Radio, {}}, true, "RM7B Dira-VHF  频段：136--174 MHZ  从对讲机读取  日期：2026-12-13"},
        {&uhf, {}, false, "RM7B Dira-UHF  Band: 400--470 MHZ  Date: 2026-12-13"},
    };
    for (const auto& c : cases) {
        // Model, band, origin and date are separated by two spaces. The Chinese labels use
        // full-width colons.
        EXPECT_EQ(cardTitle(*c.st, c.origin, "2026-12-13", c.zh), c.expected);
    }
}

TEST(ChannelCard, SettingsReadAsTheirWindowsShowThem) {
    // Channel 9 is put in use so that the priority channel set below refers to a used channel.
    Working_State st = withChannels({5, 9});
    auto& img = st.Mem_Data;
    // The squelch is set through the choice list, and its window shows the plain number 7.
    changeChoice(img, choices::Squelch, 7);
    setField(img, Opt::Backlight, 3);  // beyond the list: the window shows its last choice
    setField(img, Opt::Priority_Scan, 1);
    setField(img, Opt::Priority_Channel, 9);
    // Preset 2 gets a frequency and preset 3 is stored empty, so both a filled entry and a blank
    // entry can be checked.
    storeFmPreset(img, 2, "100.1");
    storeFmPreset(img, 3, "");
    // This snapshot lets the test prove that making the card leaves the working image untouched.
    const Memory_Image before = img;

    Channel_Card en = makeChannelCard(st, {}, "", false);
    EXPECT_EQ(img, before) << "the card reads a copy";
    struct Case {
        const char* label;
        const char* value;
    };
    // A null value only requires the label to exist. Beep, From and To are not set above, so they
    // show what a fresh model-1 image holds.
    const Case cases[] = {
        {"Squelch Level", "7"},      {"Back Light", "Cont"},    {"Priority Scan", "On"},
        {"Priority Channel", "9"},   {"Beep", "On"},
        {"From", "400 MHZ"},         {"To", "470 MHZ"},         {"Pre-Time(ms)", nullptr},
        {"Receive Enabled", nullptr}, {"Offset Frequncy(MHZ)", nullptr},
    };
    for (const auto& c : cases) {
        const Card_Pair* p = findPair(en, c.label);
        ASSERT_NE(p, nullptr) << c.label;
        if (c.value) {
            EXPECT_EQ(p->value, c.value) << c.label;
        }
    }
    std::vector<std::string> titles;
    for (const auto& s : en.settings) titles.push_back(s.title);
    // The sections must appear in exactly this order, with their titles spelled as the settings
    // windows spell them.
    EXPECT_EQ(titles, (std::vector<std::string>{"Optional Features", "Scan", "Frequncy Mode", "Work Mode",
                                                "Frequncy Range", "DTMF Setting", "Model Select"}));

    Channel_Card zh = makeChannelCard(st, {}, "", true);
    // Chinese labels come from the same windows, so the lookups use the Chinese label texts.
    ASSERT_NE(findPair(zh, "静噪等级"), nullptr);
    EXPECT_EQ(findPair(zh, "背光灯")->value, "持续点亮");
    EXPECT_EQ(findPair(zh, "优先扫描")->value, "开");

    // The card always lists all 16 presets, including blank ones, and each index equals its shown
    // number.
    ASSERT_EQ(en.presets.size(), 16u);
    EXPECT_EQ(en.presets[2].number, "2");
    EXPECT_EQ(en.presets[2].frequency, "100.1");
    EXPECT_EQ(en.presets[3].frequency, "");
    EXPECT_EQ(en.presetTitle, "Radio Frequency");
    // The Chinese preset header keeps the spacing its window uses.
    EXPECT_EQ(zh.presetHeader[1], "频      率  (MHZ)");
}

TEST(ChannelCard, PageNumbers) {
    // Arguments are the page, the page count and the language.
    EXPECT_EQ(pageNumberText(2, 4, false), "Page 2 of 4");
    EXPECT_EQ(pageNumberText(1, 1, true), "第 1 页，共 1 页");
}

TEST(ChannelCard, PaperOfTheCountry) {
    struct Case {
        const char* code;
        Paper paper;
    };
    // Only the two-letter codes US, CA, MX and PH give Letter, and matching ignores case ("ca").
    // Every other code gives A4, including an empty code and the three-letter "USA".
    const Case cases[] = {{"US", Paper::Letter}, {"ca", Paper::Letter}, {"MX", Paper::Letter}, {"PH", Paper::Letter},
                          {"DE", Paper::A4},     {"CN", Paper::A4},     {"GB", Paper::A4},     {"", Paper::A4},
                          {"USA", Paper::A4}};
    for (const auto& c : cases) EXPECT_EQ(paperForTerritory(c.code), c.paper) << c.code;
}

// --- layout ---------------------------------------------------------------------

Card_Metrics smallPages() {
    // These sizes force a table onto many pages. After the title (12) and a header (8), the first
    // page has room for at most 16 rows of 5, and later pages for at most 18 (8 + 90). So 128
    // channels need at least 8 pages: 16 + 6 × 18 = 124 leaves 4 for an eighth page.
    Card_Metrics m;
    m.page = 100;
    m.title = 12;
    m.tableHeader = 8;
    m.row = 5;
    m.gap = 4;
    m.sectionTitle = 6;
    m.pair = 5;
    return m;
}

// Gives each line kind the same height the layout uses, so the test can work out where every line
// ends. Table and preset headers share one height, as do channel and preset rows. The final return
// covers values outside the enum.
double heightOf(Line_Kind k, const Card_Metrics& m) {
    switch (k) {
    case Line_Kind::Title: return m.title;
    case Line_Kind::Table_Header:
    case Line_Kind::Preset_Header: return m.tableHeader;
    case Line_Kind::Channel:
    case Line_Kind::Preset: return m.row;
    case Line_Kind::Section_Title:
    case Line_Kind::Preset_Title: return m.sectionTitle;
    case Line_Kind::Pair: return m.pair;
    }
    return 0;
}

TEST(CardLayout, EveryLineOnceInOrderHeadersOnEveryPageNothingBelowThePage) {
    Working_State st = withChannels({});
    // All 128 channels are in use. The card's rows are then cut to each tested count, so the
    // sections and presets stay the same while only the table length varies.
    for (int n = 1; n <= 128; ++n) Commit_RX(st, n, "440");
    for (int channels : {0, 1, 17, 128}) {
        Channel_Card card = makeChannelCard(st, {}, "", false);
        card.rows.resize(static_cast<std::size_t>(channels));
        const Card_Metrics m = smallPages();
        // The result holds one list of placed lines per page.
        auto pages = layOutCard(card, m);

        // nextRow and nextPreset check that rows and presets appear once each, in order, across
        // all pages.
        int nextRow = 0, nextPreset = 0, headers = 0;
        // Sections and the preset table fit these pages: each stays on one.
        std::map<int, std::set<std::size_t>> sectionPages;
        std::set<std::size_t> presetPages;
        std::size_t pairs = 0, expectedPairs = 0;
        // The number of pairs the settings hold; every one must be laid out exactly once.
        for (const auto& s : card.settings) expectedPairs += s.pairs.size();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const auto& page = pages[p];
            ASSERT_FALSE(page.empty());
            // y is the bottom of the previous line. Each line must start at or below it and must
            // end within the page height.
            double y = 0;
            for (std::size_t i = 0; i < page.size(); ++i) {
                const auto& line = page[i];
                EXPECT_GE(line.y, y) << "lines go down the page";
                y = line.y + heightOf(line.kind, m);
                EXPECT_LE(y, m.page) << "page " << p << " line " << i;
                switch (line.kind) {
                // The title may only be the first line of the first page.
                case Line_Kind::Title: EXPECT_TRUE(p == 0 && i == 0); break;
                case Line_Kind::Table_Header: ++headers; break;
                case Line_Kind::Channel:
                    // Channel lines carry their row index, which must count up from 0 with no gap
                    // or repeat.
                    EXPECT_EQ(line.index, nextRow++);
                    // A page holding channels shows the header above them.
                    EXPECT_TRUE(i > 0 && (page[i - 1].kind == Line_Kind::Table_Header ||
                                          page[i - 1].kind == Line_Kind::Channel));
                    break;
                case Line_Kind::Preset:
                    EXPECT_EQ(line.index, nextPreset++);
                    presetPages.insert(p);
                    break;
                case Line_Kind::Preset_Title:
                case Line_Kind::Preset_Header: presetPages.insert(p); break;
                // For section titles and pairs, index names the section. Collecting the pages of
                // each section shows whether a section was split.
                case Line_Kind::Section_Title: sectionPages[line.index].insert(p); break;
                case Line_Kind::Pair:
                    ++pairs;
                    sectionPages[line.index].insert(p);
                    break;
                default: break;
                }
                // A heading may not be the last line of a page: its first row or pair must follow
                // it on the same page.
                bool needsFollower = line.kind == Line_Kind::Table_Header || line.kind == Line_Kind::Section_Title ||
                                     line.kind == Line_Kind::Preset_Header || line.kind == Line_Kind::Preset_Title;
                // The table header is exempt when there are no channels, since no row can follow
                // it.
                if (needsFollower && !(line.kind == Line_Kind::Table_Header && channels == 0)) {
                    EXPECT_LT(i + 1, page.size()) << "a heading left at the foot of page " << p;
                }
            }
            // Every page the table runs over begins with its header.
            if (p > 0 && page.front().kind == Line_Kind::Channel) ADD_FAILURE() << "no header on page " << p;
        }
        // Every card row must have been placed.
        EXPECT_EQ(nextRow, channels);
        EXPECT_EQ(nextPreset, 8) << "16 presets in two halves";
        EXPECT_EQ(pairs, expectedPairs);
        // With these small line heights, the preset table and every section each fit on one page
        // and must not be split.
        EXPECT_EQ(presetPages.size(), 1u);
        for (const auto& [section, on] : sectionPages) EXPECT_EQ(on.size(), 1u) << "section " << section;
        // The table header appears at least once even with no channels, and is repeated on each
        // page the table continues on.
        EXPECT_GE(headers, 1);
        if (channels == 128) {
            EXPECT_GE(pages.size(), 8u);
        }
    }
}

TEST(CardLayout, LinesTallerThanThePageStillEnd) {
    Channel_Card card = makeChannelCard(withChannels({1, 2, 3}), {}, "", true);
    Card_Metrics m = smallPages();
    // A row or pair 500 high can never fit a 100-high page. Layout must still finish, placing such
    // lines rather than looping or dropping them.
    m.row = 500;
    m.pair = 500;
    auto pages = layOutCard(card, m);
    std::size_t lines = 0;
    for (const auto& p : pages) lines += p.size();
    // Fewer pages than lines shows that the shorter lines still share pages.
    EXPECT_LT(pages.size(), lines);
    // No page may be emitted empty.
    for (const auto& p : pages) EXPECT_FALSE(p.empty());
}

TEST(CardLayout, ColumnsFillTheWidth) {
    struct Case {
        std::vector<double> natural;
        double available;
        std::vector<double> expected;
    };
    // Every width is scaled by the same factor, available ÷ sum. For {10, 30} the sum is 40 and 80
    // ÷ 40 = 2, giving {20, 60}. For {50, 150} the factor is 100 ÷ 200 = 0.5, giving {25, 75}.
    // When all widths are zero the room is split evenly (10 ÷ 2 = 5). No columns give no widths.
    const Case cases[] = {
        {{10, 30}, 80, {20, 60}},  // room to spare: widened alike
        {{50, 150}, 100, {25, 75}},  // too wide: narrowed alike
        {{0, 0}, 10, {5, 5}},
        {{}, 10, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fitColumns(c.natural, c.available), c.expected);
}

}  // namespace
}  // namespace rm7b
