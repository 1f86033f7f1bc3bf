/*
 * Rearranges, empties, sorts and copies the channel records of a memory image. Most commands build
 * a Channel_Map in which from[n] names the channel whose record ends up at position n, with 0 or
 * any out-of-range value meaning an erased record, and pass it to rearrangeChannels through
 * rearranged, which also reports whether the image changed. Each command returns that flag with
 * the rows to select afterwards. The clipboard functions pack chosen records with their channel
 * numbers behind a text tag.
 */
#include "channels/channel_ops.h"

#include <algorithm>

#include "channels/channel_record.h"
#include "channels/channel_rules.h"
#include "channels/channel_texts.h"
#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {

namespace {

// Each channel where it already is.
Channel_Map identity() {
    Channel_Map from{};
    for (int n = 1; n <= Channel_Count; ++n) from[n] = n;
    return from;
}

// Rearranges and says whether anything of the image changed.
bool rearranged(Memory_Image& img, const Channel_Map& from) {
    const Memory_Image before = img;
    rearrangeChannels(img, from);
    return !(img == before);
}

// The name a channel shows; empty without one.
std::string nameOf(const Memory_Image& img, int n) { return fillRowTexts(img, n, false)[Col::Name]; }

}  // namespace

Channel_Set sortedChannels(Channel_Set rows) {
    // Drops numbers outside 1..Channel_Count and duplicates, so every command works on ascending,
    // distinct channels; {5, 0, 2, 5} becomes {2, 5}.
    std::erase_if(rows, [](int n) { return n < 1 || n > Channel_Count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void rearrangeChannels(Memory_Image& img, const Channel_Map& from) {
    std::array<Record, Channel_Count + 1> old{};
    // All records are copied first, since a map may read a position that has already been
    // overwritten.
    for (int n = 1; n <= Channel_Count; ++n) old[n] = img.record(n);
    for (int n = 1; n <= Channel_Count; ++n) {
        if (from[n] >= 1 && from[n] <= Channel_Count) img.record(n) = old[from[n]];
        else img.record(n).fill(Erased);
    }
    // The priority channel follows its record; if no position takes that record, the field keeps
    // its old value.
    const int priority = getField(img, Opt::Priority_Channel);
    if (priority < 1 || priority > Channel_Count) return;
    for (int n = 1; n <= Channel_Count; ++n)
        if (from[n] == priority) return setField(img, Opt::Priority_Channel, n);
}

bool insertDropsLast(const Memory_Image& img) { return channelUsed(img, Channel_Count); }

Rows_Change insertBlankChannel(Memory_Image& img, int at) {
    if (at < 1 || at > Channel_Count) return {};
    Channel_Map from = identity();
    // With at = 3, position 3 is erased, 4 takes 3 and so on, and the last channel's record is
    // dropped.
    from[at] = 0;
    for (int n = at + 1; n <= Channel_Count; ++n) from[n] = n - 1;
    return {rearranged(img, from), {at}};
}

Rows_Change removeChannels(Memory_Image& img, const Channel_Set& rows) {
    const Channel_Set gone = sortedChannels(rows);
    if (gone.empty()) return {};
    Channel_Map from{};
    int to = 1;
    for (int n = 1; n <= Channel_Count; ++n)
        if (!std::binary_search(gone.begin(), gone.end(), n)) from[to++] = n;
    return {rearranged(img, from), {gone.front()}};
}

Rows_Change moveChannels(Memory_Image& img, const Channel_Set& rows, int step) {
    const Channel_Set moving = sortedChannels(rows);
    if (moving.empty() || (step != -1 && step != 1)) return {false, moving};
    // Nothing moves past the first or last channel; the selection stays as it was.
    if ((step < 0 && moving.front() == 1) || (step > 0 && moving.back() == Channel_Count)) return {false, moving};
    Channel_Map from = identity();
    // Upwards the topmost goes first, downwards the lowest, so a block of
    // neighbours moves as one and the channel passed over lands beyond it.
    if (step < 0)
        for (int n : moving) std::swap(from[n - 1], from[n]);
    else
        for (auto it = moving.rbegin(); it != moving.rend(); ++it) std::swap(from[*it], from[*it + 1]);
    // Moving {3, 4} up gives from[2] = 3, from[3] = 4, from[4] = 2, and the selection becomes {2,
    // 3}.
    Channel_Set now;
    for (int n : moving) now.push_back(n + step);
    return {rearranged(img, from), now};
}

Rows_Change sortChannels(Memory_Image& img, const Channel_Set& rows, Sort_Key key) {
    const Channel_Set places = sortedChannels(rows);
    if (places.empty()) return {};
    struct Entry {
        int channel;
        bool used;
        Freq10 rx;
        std::string name;
    };
    std::vector<Entry> entries;
    for (int n : places) {
        const bool used = channelUsed(img, n);
        entries.push_back({n, used, used ? bcdToFreq10(readBcd(img, n, Chan::Rx)) : 0, used ? nameOf(img, n) : ""});
    }
    // Used channels come before unused ones, which keep their order; by Rx the frequencies rise,
    // by name named channels come first and compare byte by byte.
    std::stable_sort(entries.begin(), entries.end(), [key](const Entry& a, const Entry& b) {
        if (a.used != b.used) return a.used;
        if (!a.used) return false;
        if (key == Sort_Key::Rx) return a.rx < b.rx;
        if (a.name.empty() != b.name.empty()) return !a.name.empty();
        return a.name < b.name;
    });
    Channel_Map from = identity();
    // Only the chosen positions are refilled: with places {2, 5, 7} sorted to channels {7, 2, 5},
    // from[2] = 7, from[5] = 2 and from[7] = 5.
    for (std::size_t i = 0; i < places.size(); ++i) from[places[i]] = entries[i].channel;
    return {rearranged(img, from), places};
}

Rows_Change emptyChannels(Memory_Image& img, const Channel_Set& rows) {
    const Channel_Set places = sortedChannels(rows);
    bool changed = false;
    for (int n : places) {
        Record empty;
        empty.fill(Erased);
        // Compared before Del_Chann, so a row that was already fully erased does not count as a
        // change.
        changed = changed || img.record(n) != empty;
        Del_Chann(img, n);
    }
    return {changed, places};
}

// --- the records on the clipboard --------------------------------------------------

namespace {
constexpr std::string_view Records_Tag = "RM7B channel records 1\n";
constexpr std::size_t Entry_Size = 1 + Record_Size;
}  // namespace

std::string encodeChannelRecords(const Memory_Image& img, const Channel_Set& rows) {
    std::string out(Records_Tag);
    for (int n : sortedChannels(rows)) {
        out += static_cast<char>(n);
        for (std::uint8_t b : img.record(n)) out += static_cast<char>(b);
    }
    return out;
}

std::optional<std::vector<Clip_Record>> decodeChannelRecords(std::string_view bytes) {
    if (bytes.substr(0, Records_Tag.size()) != Records_Tag) return std::nullopt;
    bytes.remove_prefix(Records_Tag.size());
    // Each entry is one channel byte and Record_Size record bytes; a partial entry, a missing tag
    // or a channel out of range rejects the whole text.
    if (bytes.size() % Entry_Size) return std::nullopt;
    std::vector<Clip_Record> out;
    for (std::size_t at = 0; at < bytes.size(); at += Entry_Size) {
        Clip_Record c;
        c.channel = static_cast<unsigned char>(bytes[at]);
        if (c.channel < 1 || c.channel > Channel_Count) return std::nullopt;
        for (int i = 0; i < Record_Size; ++i) c.record[i] = static_cast<std::uint8_t>(bytes[at + 1 + i]);
        out.push_back(c);
    }
    return out;
}

// --- the commands -------------------------------------------------------------------

const std::vector<Sheet_Entry>& sheetEntries() {
    using namespace chann_texts;
    static const std::vector<Sheet_Entry> entries = {
        {Sheet_Command::Copy, &Sheet_Copy, "Ctrl+C", false},
        {Sheet_Command::Cut, &Sheet_Cut, "Ctrl+X", false},
        {Sheet_Command::Paste, &Sheet_Paste, "Ctrl+V", false},
        {Sheet_Command::Delete, &Sheet_Delete, "Del", false},
        {Sheet_Command::Insert, &Sheet_Insert, "Ins", true},
        {Sheet_Command::Remove, &Sheet_Remove, "Ctrl+Del", false},
        {Sheet_Command::Move_Up, &Sheet_Move_Up, "Alt+Up", true},
        {Sheet_Command::Move_Down, &Sheet_Move_Down, "Alt+Down", false},
        {Sheet_Command::Sort_Rx, &Sheet_Sort_Rx, "", true},
        {Sheet_Command::Sort_Name, &Sheet_Sort_Name, "", false},
    };
    return entries;
}

}  // namespace rm7b
