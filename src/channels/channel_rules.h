#pragma once
// The channel records (1..128) and the rules of the channel table: how a row
// is drawn from its record, and how each edit is stored back. Every rule works
// on the image it is given and returns what the window must show; none of
// them touches anything else.
//
// A row is eight cell texts: 0 the channel number, 1 RX frequency, 2 TX
// frequency, 3 decode tone, 4 encode tone, 5 power, 6 bandwidth, 7 name.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "image/mem_data.h"
#include "image/texts.h"
#include "image/working_state.h"
#include "channels/channel_record.h"

namespace rm7b {

using Row_Texts = std::array<std::string, 8>;

namespace Col {
constexpr int Number = 0;
constexpr int Rx = 1;
constexpr int Tx = 2;
constexpr int Dec = 3;
constexpr int Enc = 4;
constexpr int Power = 5;
constexpr int Wide = 6;
constexpr int Name = 7;
constexpr int Count = 8;
}  // namespace Col


// The cells of row n exactly as the table draws them; an empty record gives
// a row holding only its number. Does not change the image.
// Tone codes above 156 (never written by this program) draw an empty cell.
Row_Texts fillRowTexts(const Memory_Image& img, int n, bool chinese);

// fillRowTexts, after emptying a record whose byte 0 is 0xFF (all 16 bytes
// become 0xFF), as the table does on every redraw.
Row_Texts Fill_Row(Memory_Image& img, int n, bool chinese);

// Channel n becomes empty: all 16 bytes 0xFF.
void Del_Chann(Memory_Image& img, int n);
// The defaults of a fresh channel in bytes 8..15: no tones, high power, wide,
// no name, no shift. The caller writes bytes 0..7.
void New_Chann(Memory_Image& img, int n);

// Stores a name typed for channel n: blanks around it are dropped, up to five
// characters are stored as name codes (lower case as upper, unknown as a
// blank) and bit 3 of the flags says whether there is a name at all.
void Commit_Name(Memory_Image& img, int n, std::string_view text);

// Empties the whole table without asking: the name area (records 160..199)
// and every channel record become 0xFF.
void clearChannels(Memory_Image& img);

// --- frequency cells ------------------------------------------------------

// A text is blank when only blanks remain once the blanks around it are dropped.
bool isBlank(std::string_view text);
// In band: Band_Low <= value < Band_High, the value being the text's leading
// number; the upper limit itself is out of band.
bool inBandText(std::string_view text, int bandLow, int bandHigh);
// An accepted frequency entry completed to nine characters: "400" ->
// "400.00000", "433.5" -> "433.50000". A point is added only where there is
// none, so the completed text always reads as the value typed.
std::string completeFreqText(std::string_view text);
// What an out-of-band entry is replaced by: the lower limit, "136.00000".
std::string bandResetText(int bandLow);

// Recomputes offset and shift direction of channel n from the RX frequency in
// bytes 0..3 and the transmit frequency just stored in bytes 4..7.
void shiftStep(Memory_Image& img, int n);

// What a frequency commit leaves for the window to show.
struct Commit_Result {
    Message message;      // a warning to show once the texts below are in place
    std::string editor;   // the text box's text afterwards
    Row_Texts row;        // the row redrawn from the record
};

// Takes an RX entry into channel n. A blank entry deletes the channel; an
// entry out of band is replaced by the lower limit with a warning; an empty
// channel is created with the defaults and transmits on its receive
// frequency; a used channel keeps the transmit frequency it shows.
Commit_Result Commit_RX(Working_State& st, int n, std::string_view text);
// Takes a TX entry into channel n. Refused with a warning while the channel
// has no RX frequency; a blank entry makes the channel simplex; an entry out
// of band is replaced by the lower limit with a warning. An entry starting
// with "+" or "-" is an offset from the RX frequency (txEntryText).
Commit_Result Commit_TX(Working_State& st, int n, std::string_view text);
// The transmit frequency a TX entry of channel n means, as text: "+5" or
// "-7.6" (MHz, blanks around allowed) is RX plus or minus that offset
// ("-7.6" on RX 439.5 gives "431.9"); any other entry is itself. Does not
// change the image.
std::string txEntryText(const Memory_Image& img, int n, std::string_view text);

// --- drop-down cells ------------------------------------------------------

// The choices of a drop-down column (3, 4: off and the 262 tones without
// their blanks; 5: low, high; 6: narrow, wide). Empty for other columns.
std::vector<std::string> dropDownItems(int col, bool chinese);
// The position of a cell text in its column's choices, -1 when it is none of them.
int dropDownPosition(int col, std::string_view cellText, bool chinese);
// Stores the choice at position p of column col into channel n at once.
void storeSelection(Memory_Image& img, int n, int col, int p);

// --- editors and movement -------------------------------------------------

enum class Editor { None, Text, Drop_Down };
// The editor a cell opens: text box for the frequencies and the name,
// drop-down for tones, power and bandwidth; none for the number column, for
// columns 3..7 of a row without RX and for the encode tone of a row without TX.
Editor editorFor(int col, const Row_Texts& row);

struct Cell {
    int row;
    int col;
    bool operator==(const Cell&) const = default;
};
// Where the current cell goes when Enter is pressed in (row, col); `texts` is
// the row as drawn after the commit of that cell.
Cell enterTarget(int row, int col, const Row_Texts& texts);

// Keys reaching the text box: Backspace, Enter, or one that types a character.
enum class Key { Backspace, Enter, Character };
// Whether the text box takes the key while holding `text`: a frequency stops
// at ten characters (even Enter is refused then, until Backspace), a name at
// five (Enter still commits it). Blanks around the text do not count.
bool keyAccepted(int col, std::string_view text, Key key);
// A text that got in another way (pasted, dropped) cut to the same limits.
std::string limitText(int col, std::string_view text);

// --- window texts -----------------------------------------------------------

// "Channel Information [ Channel -  1 ]": two blanks before the number.
std::string captionText(int curChann, bool chinese);

}  // namespace rm7b
