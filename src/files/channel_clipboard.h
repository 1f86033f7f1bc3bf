#pragma once
// The channel table's clipboard. Copied channels travel in two forms at once:
// text with tabs between cells in the CSV layout, its column names in a
// header line, which spreadsheets and other tools paste; and the records'
// own bytes under the program's private type, which paste back exactly
// (between two windows or two runs). Paste prefers the records; text, from a
// spreadsheet or a CSV file, is read with the CSV import's rules.

#include <optional>
#include <string>
#include <string_view>

#include "channels/channel_ops.h"
#include "image/mem_data.h"

namespace rm7b {

// The clipboard type of the records' bytes.
inline constexpr std::string_view Records_Mime_Type = "application/x-rm7b-channel-records";

struct Channel_Clip {
    std::string text;     // the header, then a line per used channel (empty channels have none)
    std::string records;  // encodeChannelRecords: every channel, empty ones included
};
// The channels of `rows` (ascending) as the clipboard carries them. Does not
// change the image.
Channel_Clip copyChannels(const Memory_Image& img, const Channel_Set& rows);

struct Paste_Outcome {
    Rows_Change change;   // the channels written
    std::string message;  // one message for the user; empty when there is nothing to say
};
// Fills channels from `at` downward, overwriting them: from `records` when
// it holds the program's records, else from `text` read as a channel list
// (cells separated by tabs when the first line has one, else by commas;
// columns by name, rows placed one after another, Location not read).
// A row the radio cannot hold (outside the working range, no channel left
// after 128, or what the import refuses) is skipped and listed in the one
// message; a text that is no channel list writes nothing and says where.
// Zero rows write nothing and say nothing.
Paste_Outcome pasteChannels(Memory_Image& img, int at, const std::optional<std::string>& records,
                            std::string_view text, bool chinese);

}  // namespace rm7b
