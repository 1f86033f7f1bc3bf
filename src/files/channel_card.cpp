/*
 * Builds a Channel_Card from a Working_State and plans how the card breaks into pages.
 * makeChannelCard fills the title through cardTitle, one row per used channel, the settings
 * sections from settingsOf and the FM preset lines, trimming each text. layOutCard then takes
 * measured heights from Card_Metrics and places the title, the channel table, each settings
 * section and the preset table page by page, repeating a table's header on each page it continues
 * onto. fitColumns scales column widths, paperForTerritory picks a paper size, and pageNumberText
 * fills the page-number template.
 */
#include "files/channel_card.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>

#include "channels/channel_texts.h"
#include "files/card_texts.h"
#include "image/band.h"
#include "image/numbers.h"
#include "image/tones.h"
#include "settings/choice_fields.h"
#include "settings/fm_rules.h"
#include "settings/option_view.h"
#include "settings/settings_texts.h"

namespace rm7b {

namespace {

// A caption of a settings window as printed: the blanks around it dropped.
template <std::size_t N>
std::string caption(const Text_Row (&table)[N], std::string_view control, bool zh) {
    return Trim(row(table, control).pick(zh));
}

std::string onOff(bool on, bool zh) { return std::string((on ? card_texts::On : card_texts::Off).pick(zh)); }

std::string toneValue(const Tone_View& t, bool zh) {
    const auto& list = toneChoices(zh);
    // An index outside the tone list gives empty text; an inverted tone gets "  INV" appended.
    std::string text = t.index >= 0 && t.index < static_cast<int>(list.size()) ? Trim(list[t.index]) : std::string();
    return t.inverted ? text + "  INV" : text;
}

// The state is taken by copy, so nothing done to it here reaches the caller.
std::vector<Card_Section> settingsOf(Working_State st, bool zh) {
    namespace T = settings_texts;
    auto& img = st.Mem_Data;
    const Option_View v = loadOption(st);
    auto choice = [&](const Choice_Field& f) {
        return Card_Pair{caption(T::Option, f.label, zh), f.text(v.choice(f), zh)};
    };
    auto check = [&](const Check_Field& f) { return Card_Pair{caption(T::Option, f.control, zh), onOff(v.check(f), zh)}; };

    std::vector<Card_Section> out;
    // The left column of the optional features window, then its check boxes.
    Card_Section general{caption(T::Option, "window", zh), {}};
    for (const auto* f : {&choices::Tot, &choices::Squelch, &choices::Vox, &choices::Backlight, &choices::Display,
                          &choices::Ptt_Id})
        general.pairs.push_back(choice(*f));
    general.pairs.push_back({caption(T::Option, "Label_dtmf_Code", zh), v.dtmfCode});
    general.pairs.push_back(choice(choices::Pf3));
    for (const auto* f : checks::Option_Checks) general.pairs.push_back(check(*f));
    out.push_back(std::move(general));

    Card_Section scan{caption(T::Option, "Frame_Scan", zh), {choice(choices::Scan)}};
    scan.pairs.push_back({caption(T::Option, "Check_Pri", zh), onOff(v.priority.checked, zh)});
    std::string priority;
    // Left empty unless the box is checked and an entry is selected; selected is a position in the
    // priority channel list, and the channel number printed comes from that list.
    if (v.priority.checked && v.priority.selected >= 0)
        priority = std::to_string(v.priority.channels.at(static_cast<std::size_t>(v.priority.selected)));
    scan.pairs.push_back({caption(T::Option, "Label_Pri_CH", zh), priority});
    out.push_back(std::move(scan));

    Card_Section vfo{caption(T::Option, "Frame_vfo", zh), {}};
    vfo.pairs.push_back({caption(T::Option, "Label_RX_freq", zh), v.rxText});
    vfo.pairs.push_back({caption(T::Option, "Label_Decode", zh), toneValue(v.decode, zh)});
    vfo.pairs.push_back({caption(T::Option, "Label_Encode", zh), toneValue(v.encode, zh)});
    vfo.pairs.push_back(choice(choices::Step));
    vfo.pairs.push_back(choice(choices::Shift));
    vfo.pairs.push_back({caption(T::Option, "Label_offset", zh), v.offsetText});
    vfo.pairs.push_back(choice(choices::Bandwidth));
    vfo.pairs.push_back(choice(choices::Power));
    vfo.pairs.push_back({caption(T::Option, "Label_TX_freq", zh), v.txText});
    out.push_back(std::move(vfo));

    // The mode section's title is reused as the label of its first pair.
    std::string title = caption(T::Option, "Frame_mode", zh);
    out.push_back({title,
                   {{title, caption(T::Option, v.mode.channelMode ? "Option_chann" : "Option_freq", zh)},
                    {caption(T::Option, "Check_Only_Chann", zh), onOff(v.mode.onlyChannel, zh)}}});

    // A value of 400 prints as "400", a blank, then the MHZ caption.
    std::string mhz = " " + caption(T::Option, "Label_MHZ", zh);
    out.push_back({caption(T::Option, "Frame_Freq_range", zh),
                   {{caption(T::Option, "Label_pvfo_d0", zh), std::to_string(v.lower) + mhz},
                    {caption(T::Option, "Label_pvfo_d1", zh), std::to_string(v.upper) + mhz}}});

    Card_Section dtmf{caption(T::Dtmf, "window", zh), {}};
    for (const auto* f : choices::Dtmf_Timing)
        dtmf.pairs.push_back({caption(T::Dtmf, f->label, zh), f->text(loadChoice(img, *f), zh)});
    dtmf.pairs.push_back(
        {caption(T::Dtmf, checks::Dtmf_Side_Tone.control, zh), onOff(loadCheck(img, checks::Dtmf_Side_Tone), zh)});
    out.push_back(std::move(dtmf));

    out.push_back({caption(T::Model, "window", zh),
                   {{caption(T::Model, checks::Receive_Enabled.control, zh),
                     onOff(loadCheck(img, checks::Receive_Enabled), zh)}}});
    return out;
}

}  // namespace

std::string cardTitle(const Working_State& given, const Card_Origin& origin, std::string_view date, bool zh) {
    // Read_Band is called on a copy, whose Band_Low and Band_High the title then uses; the
    // caller's state is left as given.
    Working_State st = given;
    Read_Band(st);
    // Any Cur_Model other than 0 picks the second model entry.
    const auto& model = Model_List().at(st.Cur_Model == 0 ? 0 : 1);
    std::string t = std::string(model.name) + "  " + std::string(card_texts::Band.pick(zh)) +
                    std::to_string(st.Band_Low) + "--" + std::to_string(st.Band_High) + " MHZ";
    if (origin.kind == Card_Origin::Kind::File) {
        // Only the last path component is shown; when that is empty, as for a name ending in a
        // slash, the whole given name is used.
        std::string name = std::filesystem::path(origin.fileName).filename().string();
        t += "  " + std::string(card_texts::File.pick(zh)) + (name.empty() ? origin.fileName : name);
    } else if (origin.kind == Card_Origin::Kind::Radio) {
        t += "  " + std::string(card_texts::From_Radio.pick(zh));
    }
    // An empty date leaves the date part out entirely.
    if (!date.empty()) t += "  " + std::string(card_texts::Date.pick(zh)) + std::string(date);
    return t;
}

Channel_Card makeChannelCard(const Working_State& st, const Card_Origin& origin, std::string_view date, bool zh) {
    Channel_Card card;
    card.chinese = zh;
    card.title = cardTitle(st, origin, date, zh);
    // Column headers come from the grid format text; at most Col::Count of them are copied, and
    // any extra are ignored.
    auto cols = parseGridFormat(chann_texts::Grid_Format.pick(zh));
    for (int c = 0; c < Col::Count && c < static_cast<int>(cols.size()); ++c) {
        card.header[c] = cols[c];
        card.header[c].title = Trim(cols[c].title);
    }
    for (int n = 1; n <= Channel_Count; ++n) {
        // Unused channels are skipped, so the card rows hold only the channels in use.
        if (!channelUsed(st.Mem_Data, n)) continue;
        Row_Texts row = fillRowTexts(st.Mem_Data, n, zh);
        for (auto& cell : row) cell = Trim(cell);
        card.rows.push_back(std::move(row));
    }
    card.settings = settingsOf(st, zh);

    card.presetTitle = Trim(row(settings_texts::Fm, "window").pick(zh));
    auto fm = parseGridFormat(settings_texts::Fm_Header.pick(zh));
    for (std::size_t c = 0; c < card.presetHeader.size() && c < fm.size(); ++c) card.presetHeader[c] = Trim(fm[c].title);
    // Presets are numbered from 0, one entry for each of the Fm_Preset_Count values in the preset
    // record.
    for (int i = 0; i < Fm_Preset_Count; ++i)
        card.presets.push_back({std::to_string(i), fmCellText(st.Mem_Data(Rec::Fm_Presets, i))});
    return card;
}

std::string pageNumberText(int page, int pages, bool zh) {
    std::string t(card_texts::Page_Number.pick(zh));
    auto put = [&t](std::string_view mark, const std::string& v) {
        // Only the first occurrence of each mark is replaced; a missing mark leaves the text as it
        // is.
        if (auto at = t.find(mark); at != std::string::npos) t.replace(at, mark.size(), v);
    };
    put("{1}", std::to_string(page));
    put("{2}", std::to_string(pages));
    return t;
}

Paper paperForTerritory(std::string_view iso2) {
    // Countries whose everyday paper is US Letter.
    static constexpr std::string_view Letter_Countries[] = {"US", "CA", "MX", "PR", "GU", "VI", "AS", "MP",
                                                            "PH", "CL", "CO", "CR", "GT", "PA", "SV", "NI",
                                                            "VE", "DO", "BZ"};
    std::string code;
    // The code is upper-cased, so "us" matches; any code not listed, the empty one included, gives
    // A4.
    for (char c : iso2) code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(std::begin(Letter_Countries), std::end(Letter_Countries), code) != std::end(Letter_Countries)
               ? Paper::Letter
               : Paper::A4;
}

// Two presets share a line, rounded up: 5 presets take 3 lines.
int presetLines(const Channel_Card& card) { return (static_cast<int>(card.presets.size()) + 1) / 2; }

std::vector<Card_Page> layOutCard(const Channel_Card& card, const Card_Metrics& m) {
    std::vector<Card_Page> pages(1);
    double y = 0;
    // An empty page accepts any height, so an item taller than a page lands alone on a fresh page
    // instead of starting new pages forever.
    auto fits = [&](double h) { return pages.back().empty() || y + h <= m.page; };
    auto newPage = [&] {
        pages.emplace_back();
        y = 0;
    };
    // Records the item at the current y, then moves y down by its height.
    auto put = [&](Line_Kind kind, double h, int index = 0, int sub = 0) {
        pages.back().push_back({kind, index, sub, y});
        y += h;
    };
    // Space before a part, unless it starts the page.
    auto gap = [&] {
        if (!pages.back().empty()) y += m.gap;
    };

    put(Line_Kind::Title, m.title);

    // A table: its header, then its lines; a line that does not fit starts a
    // page that begins with the header again. `before` is what precedes the
    // first header and must stay with it (a title), with its height.
    auto table = [&](Line_Kind headerKind, Line_Kind lineKind, double headerH, double lineH, int count,
                     const std::vector<std::pair<Line_Kind, double>>& before, bool keepWhole) {
        gap();
        // The lead is what must fit together: the `before` items, the header and the first line.
        // For example, a title of 25, a header of 20 and a line of 15 give 60.
        double lead = headerH + (count > 0 ? lineH : 0);
        for (const auto& b : before) lead += b.second;
        // A short table stays whole: it starts a page when it fits on one.
        double whole = lead + (count > 1 ? (count - 1) * lineH : 0);
        // A new page starts when the lead does not fit, or, for a table kept whole, when the whole
        // table does not fit here but would fit on an empty page; a table taller than a page
        // starts where it is.
        if (!fits(lead) || (keepWhole && !fits(whole) && whole <= m.page)) newPage();
        for (const auto& b : before) put(b.first, b.second);
        put(headerKind, headerH);
        for (int i = 0; i < count; ++i) {
            // A line that overflows starts a page that begins with the header again.
            if (!fits(lineH)) {
                newPage();
                put(headerKind, headerH);
            }
            put(lineKind, lineH, i);
        }
    };
    // The channel table has no title and is not kept whole; it breaks line by line.
    table(Line_Kind::Table_Header, Line_Kind::Channel, m.tableHeader, m.row, static_cast<int>(card.rows.size()), {},
          false);

    for (std::size_t s = 0; s < card.settings.size(); ++s) {
        const auto& section = card.settings[s];
        gap();
        // A section stays on one page when it fits on one.
        double whole = m.sectionTitle + static_cast<double>(section.pairs.size()) * m.pair;
        // With a page of 700, y at 650, a section title of 20 and 6 pairs of 15, the title and
        // first pair fit (685), but the whole section (110) does not, so the section moves to a
        // new page.
        if (!fits(m.sectionTitle + (section.pairs.empty() ? 0 : m.pair)) || (!fits(whole) && whole <= m.page))
            newPage();
        put(Line_Kind::Section_Title, m.sectionTitle, static_cast<int>(s));
        for (std::size_t p = 0; p < section.pairs.size(); ++p) {
            // A section that is longer than a page breaks between pairs without repeating its
            // title.
            if (!fits(m.pair)) newPage();
            put(Line_Kind::Pair, m.pair, static_cast<int>(s), static_cast<int>(p));
        }
    }

    // The preset title travels with the preset header, and the whole preset table moves to a new
    // page when it fits on one.
    table(Line_Kind::Preset_Header, Line_Kind::Preset, m.tableHeader, m.row, presetLines(card),
          {{Line_Kind::Preset_Title, m.sectionTitle}}, true);
    return pages;
}

std::vector<double> fitColumns(const std::vector<double>& natural, double available) {
    // Scales widths in proportion so they add up to `available`: natural widths 10 and 30 with 80
    // available give 20 and 60; an all-zero or negative total splits the space evenly.
    double total = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (natural.empty()) return {};
    if (total <= 0) return std::vector<double>(natural.size(), available / static_cast<double>(natural.size()));
    std::vector<double> out;
    for (double w : natural) out.push_back(w * available / total);
    return out;
}

}  // namespace rm7b
