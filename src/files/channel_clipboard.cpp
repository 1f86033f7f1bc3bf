/*
 * Puts channels on the clipboard and writes them back from it. Copying gives two forms of the same
 * channels, in ascending order: tab-separated CSV text and the records' encoded bytes. Pasting
 * decodes the records when it can and writes them one after another from the target channel;
 * otherwise it runs the text through the CSV import planner and applies that plan. Both paths
 * gather the rows they skipped into one message, and both report which channels they wrote and
 * whether any bytes changed.
 */
#include "files/channel_clipboard.h"

#include "channels/channel_record.h"
#include "files/clipboard_texts.h"
#include "files/csv_channels.h"
#include "files/csv_texts.h"

#include <algorithm>
#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {

namespace {

std::string pick(const Text_Row& row, bool chinese) { return std::string(row.pick(chinese)); }

// The first frequency of channel-shaped record 1 of `img` that lies outside
// the band (receive first, then transmit), as text; empty when both lie inside.
std::string outsideFrequency(const Memory_Image& img, Band_Limits band) {
    // When both receive and transmit lie inside the band, no frequency needs to be worked out.
    if (recordInBand(img, 1, band)) return {};
    // Compares in whole MHz. With a high limit of 470, 470.99 MHz still counts as inside.
    auto inBand = [&](Freq10 f) { return f >= 0 && f / Per_MHz >= band.low && f / Per_MHz <= band.high; };
    const Freq10 rx = bcdToFreq10(readBcd(img, 1, Chan::Rx));
    if (!inBand(rx)) return padFreqText(freq10Text(rx), 9);
    const Freq10 off = bcdToFreq10(readBcd(img, 1, Chan::Offset));
    const int dir = getBits(img, 1, Chan::Shift);
    // Shift 1 adds the offset and 2 subtracts it; any other value transmits on rx. For example, rx
    // 400.000 with offset 5 and shift 2 gives 395.000.
    return padFreqText(freq10Text(dir == 1 ? rx + off : dir == 2 ? rx - off : rx), 9);
}

// The one message listing the skipped rows, a line each.
std::string skippedMessage(const std::vector<std::string>& lines, bool chinese) {
    if (lines.empty()) return {};
    std::string out = csv_texts::fillText(clipboard_texts::Not_Pasted.pick(chinese), {std::to_string(lines.size())});
    for (const auto& l : lines) out += "\n" + l;
    return out;
}

// Each record is copied into record 1 of a scratch image, so the record-1 helpers can check it
// without touching `img`. Records land on consecutive channels from `at`.
Paste_Outcome pasteRecords(Memory_Image& img, int at, const std::vector<Clip_Record>& records, bool chinese) {
    Paste_Outcome out;
    std::vector<std::string> skipped;
    const Band_Limits band = decodeBand(img);
    const std::string sep(csv_texts::Where_Separator.pick(chinese));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int to = at + static_cast<int>(i);
        const std::string where =
            csv_texts::fillText(clipboard_texts::Copied_Channel.pick(chinese), {std::to_string(records[i].channel)});
        Memory_Image one;
        one.record(1) = records[i].record;
        // With `at` 127 and three records, channels 127 and 128 are written and the third record
        // is skipped.
        if (to > Channel_Count) {
            skipped.push_back(where + sep + pick(csv_texts::No_Channel_Left, chinese));
            continue;
        }
        // An empty record gets no band check, so pasting it clears the target channel.
        if (channelUsed(one, 1)) {
            if (auto f = outsideFrequency(one, band); !f.empty()) {
                skipped.push_back(where + sep +
                                  csv_texts::fillText(clipboard_texts::Out_Of_Range.pick(chinese),
                                                      {f, std::to_string(band.low), std::to_string(band.high)}));
                continue;
            }
        }
        // Compared before the overwrite, so `changed` is true only when some target bytes differ.
        out.change.changed = out.change.changed || img.record(to) != records[i].record;
        img.record(to) = records[i].record;
        out.change.rows.push_back(to);
    }
    out.message = skippedMessage(skipped, chinese);
    return out;
}

// Tabs separate the cells when the first line that is not blank has one.
char separatorOf(std::string_view text) {
    // Tabs are not skipped here, so a first line that starts with a tab still counts as
    // tab-separated. Text that is all blanks falls back to commas.
    const std::size_t start = text.find_first_not_of(" \r\n");
    if (start == std::string_view::npos) return ',';
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string_view::npos ? end : end - start).find('\t') != std::string_view::npos
               ? '\t'
               : ',';
}

Paste_Outcome pasteText(Memory_Image& img, int at, std::string_view text, bool chinese) {
    Paste_Outcome out;
    if (Trim(text).empty()) return out;
    Csv_Options options;
    // A `first` of 1 or more makes the planner place rows one after another and leave Location
    // unread.
    options.first = at;
    options.separator = separatorOf(text);
    const Csv_Plan plan = planCsvImport(text, img, options);
    if (plan.error) {
        out.message = pick(clipboard_texts::Not_A_List, chinese) + "\n" + describe(*plan.error, chinese);
        return out;
    }
    std::vector<std::string> skipped;
    for (const auto& row : plan.rows) {
        if (row.outcome == Csv_Outcome::Skipped) {
            for (const auto& note : row.notes) skipped.push_back(describe(note, chinese));
        } else {
            out.change.rows.push_back(row.channel);
        }
    }
    // The change is judged by the bytes, since a refused plan writes nothing and an accepted one
    // may write identical records.
    const Memory_Image before = img;
    applyCsvPlan(plan, img);
    out.change.changed = !(img == before);
    out.message = skippedMessage(skipped, chinese);
    return out;
}

}  // namespace

Channel_Clip copyChannels(const Memory_Image& img, const Channel_Set& rows) {
    // Sorting keeps the text and the records in the same ascending channel order.
    const Channel_Set channels = sortedChannels(rows);
    return {exportCsvChannels(img, channels, '\t'), encodeChannelRecords(img, channels)};
}

Paste_Outcome pasteChannels(Memory_Image& img, int at, const std::optional<std::string>& records,
                            std::string_view text, bool chinese) {
    // Out-of-range targets are clamped; 0 becomes 1.
    at = std::clamp(at, 1, Channel_Count);
    if (records)
        if (auto decoded = decodeChannelRecords(*records)) return pasteRecords(img, at, *decoded, chinese);
    return pasteText(img, at, text, chinese);
}

}  // namespace rm7b
