#pragma once
// The channel card: what is printed of an image, as plain texts in one
// language, and how those texts are laid out on pages. The window's Print and
// Export PDF and the command line's print draw the same card; the drawing
// itself (files/qt) only measures texts and paints where this says.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "channels/channel_rules.h"
#include "image/texts.h"
#include "image/working_state.h"

namespace rm7b {

// Where the image came from, for the title line.
struct Card_Origin {
    enum class Kind { None, File, Radio };
    Kind kind = Kind::None;
    std::string fileName;  // Kind::File: the path or name of the channel file
};

struct Card_Pair {
    std::string label;
    std::string value;
};

// A group of settings as one settings window (or one of its frames) shows it.
struct Card_Section {
    std::string title;
    std::vector<Card_Pair> pairs;
};

struct Card_Preset {
    std::string number;     // as the preset grid numbers them, from 0
    std::string frequency;  // MHz, empty for an empty preset
};

struct Channel_Card {
    std::string title;
    // The channel table's column titles and alignment marks, and its used
    // rows in channel order, each as the table draws it.
    std::array<Column_Format, Col::Count> header;
    std::vector<Row_Texts> rows;
    std::vector<Card_Section> settings;
    std::string presetTitle;
    std::array<std::string, 2> presetHeader;
    std::vector<Card_Preset> presets;
    bool chinese = true;
};

// The card of the image in `st`, in the language asked for. The model is
// st.Cur_Model, the band the range in the band record; `date` is shown as
// given ("2026-12-13"). Reads the settings as their windows load them, on a
// copy: the state is not changed.
Channel_Card makeChannelCard(const Working_State& st, const Card_Origin& origin, std::string_view date, bool chinese);

// "RM7B Dira-UHF  Band: 400--470 MHZ  File: radio.chann  Date: 2026-12-13"; the file
// part is the last component of the path, "read from radio" after a read, and
// missing for an image of neither.
std::string cardTitle(const Working_State& st, const Card_Origin& origin, std::string_view date, bool chinese);

// "Page 2 of 4" / "第 2 页，共 4 页".
std::string pageNumberText(int page, int pages, bool chinese);

// --- paper ------------------------------------------------------------------

enum class Paper { A4, Letter };
// The paper of a country (ISO 3166 two-letter code, any case): Letter in the
// Americas that use it (US, Canada, Mexico, ...) and the Philippines, A4
// elsewhere and for an unknown or empty code.
Paper paperForTerritory(std::string_view iso2);

// --- layout -------------------------------------------------------------------

// Heights of the card's lines in the drawing's units, and the height a page
// has for them (without margins and the page number).
struct Card_Metrics {
    double page = 0;
    double title = 0;
    double tableHeader = 0;
    double row = 0;
    double gap = 0;           // space before the settings, each section and the presets
    double sectionTitle = 0;
    double pair = 0;
};

enum class Line_Kind { Title, Table_Header, Channel, Section_Title, Pair, Preset_Title, Preset_Header, Preset };

struct Card_Line {
    Line_Kind kind;
    int index = 0;  // Channel: into rows; Section_Title, Pair: the section; Preset: the line (presetLine)
    int sub = 0;    // Pair: into the section's pairs
    double y = 0;   // top of the line from the top of the page's area
};
using Card_Page = std::vector<Card_Line>;

// The preset table runs in two halves side by side: line i holds presets i
// and i + presetLines (the second missing on the last line of an odd count).
int presetLines(const Channel_Card& card);

// Lays the card out: the title on the first page; the channel table with its
// header at the top of every page it runs over; then the settings sections
// and the preset table (its header likewise repeated). A header or a section
// title is never left at the foot of a page without a line under it; a
// section or the preset table that fits on one page is not split. Every
// page holds at least one line, so lines taller than the page still end.
std::vector<Card_Page> layOutCard(const Channel_Card& card, const Card_Metrics& m);

// Column widths that fill `available`: each natural width scaled by the same
// factor (widened when there is room, narrowed when there is not).
std::vector<double> fitColumns(const std::vector<double>& natural, double available);

}  // namespace rm7b
