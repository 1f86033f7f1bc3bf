#pragma once
// The channel table as a spreadsheet: the operations on whole channels that
// the table's selection, its context menu and the Edit menu run. Every
// operation works on the image it is given; the priority channel setting
// (option record byte 8) follows its channel wherever the channel moves.
//
// A selection is a set of channel numbers 1..128; numbers outside that range
// and repeats are ignored, an empty set changes nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/mem_data.h"
#include "image/texts.h"

namespace rm7b {

using Channel_Set = std::vector<int>;

// The channels of `rows` in ascending order, each once, only 1..128.
Channel_Set sortedChannels(Channel_Set rows);

// New channel n takes the record old channel from[n] had (0: an empty
// record); from[0] is unused. The priority channel goes to wherever its old
// channel went; when its channel went nowhere it keeps its number.
using Channel_Map = std::array<int, 129>;
void rearrangeChannels(Memory_Image& img, const Channel_Map& from);

// What an operation did: whether the image changed, and the channels that
// hold the operated rows afterwards (the table selects them).
struct Rows_Change {
    bool changed = false;
    Channel_Set rows;
};

// Inserting a blank row pushes channel 128 out of the table: the table asks
// first when that channel is in use.
bool insertDropsLast(const Memory_Image& img);
// A blank channel at `at`; channels at..127 move down one, channel 128 is
// dropped.
Rows_Change insertBlankChannel(Memory_Image& img, int at);
// The channels of `rows` go; the channels below them move up and blank
// channels fill the table's end.
Rows_Change removeChannels(Memory_Image& img, const Channel_Set& rows);
// Each channel of `rows` swaps with the unselected neighbour above (step -1)
// or below (step +1). Nothing moves when a selected channel is already at
// the top (moving up) or at channel 128 (moving down).
Rows_Change moveChannels(Memory_Image& img, const Channel_Set& rows, int step);

enum class Sort_Key { Rx, Name };
// The channels of `rows` are reordered among their own places: by receive
// frequency, or by name (channels without a name after the named ones);
// equal keys keep their order and empty channels go last.
Rows_Change sortChannels(Memory_Image& img, const Channel_Set& rows, Sort_Key key);
// The channels of `rows` become empty; nothing moves.
Rows_Change emptyChannels(Memory_Image& img, const Channel_Set& rows);

// --- the records on the clipboard --------------------------------------------------

// The records' bytes as the program's own clipboard format: a tag, then for
// each channel its number (one byte) and its 16 bytes, empty channels
// included.
std::string encodeChannelRecords(const Memory_Image& img, const Channel_Set& rows);
struct Clip_Record {
    int channel = 0;  // where it was copied from
    Record record{};
};
// The records of a clipboard text in that format; nothing when the text is
// not one (wrong tag, length not whole records, a channel number outside
// 1..128).
std::optional<std::vector<Clip_Record>> decodeChannelRecords(std::string_view bytes);

// --- the commands -------------------------------------------------------------------

enum class Sheet_Command { Copy, Cut, Paste, Delete, Insert, Remove, Move_Up, Move_Down, Sort_Rx, Sort_Name };

// A command as the context menu and the Edit menu show it, in this order.
struct Sheet_Entry {
    Sheet_Command command;
    const Text_Row* caption;  // control name, Chinese, English
    std::string_view keys;    // the key sequence, as portable text ("Ctrl+C"); empty when none
    bool separatorBefore;
};
const std::vector<Sheet_Entry>& sheetEntries();

}  // namespace rm7b
