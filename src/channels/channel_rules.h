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

#include "image/mem_data.h"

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

constexpr int Channel_Count = 128;

// The record of channel n is empty (byte 0 erased), whatever its other bytes hold.
bool isEmptyChannel(const Memory_Image& img, int n);

// The cells of row n exactly as the table draws them; an empty record gives
// a row holding only its number. Does not change the image.
// Tone codes above 156 (never written by this program) draw an empty cell.
Row_Texts Fill_Row_Texts(const Memory_Image& img, int n, bool chinese);

// Fill_Row_Texts, after emptying a record whose byte 0 is 0xFF (all 16 bytes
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

}  // namespace rm7b
