#pragma once
// What a channel record is beyond the table's cells: whether it is used, the
// characters of its name, and the two channel rules run before a write.

#include <cstdint>
#include <string>
#include <string_view>

#include "image/mem_data.h"

namespace rm7b {

constexpr int Channel_Count = 128;

// Channel n is used when byte 0 of its receive frequency is not erased; the
// table draws, exports and counts exactly those.
bool channelUsed(const Memory_Image& img, int n);

// Name characters, codes 0..40: "0".."9", "-", blank, "A".."Z", "_", "+", "*".
constexpr int Name_Code_Blank = 11;
std::uint8_t Char_To_Code(std::string_view ch);
std::string Code_To_Char(std::uint8_t code);

// Option record byte 7 = the first channel whose four receive bytes all
// differ from 0xFF, or 0. (The radio's rule: stricter than channelUsed.)
void Find_First_Channel(Memory_Image& img);
// 0, or the first channel whose receive or transmit frequency lies outside
// the band record's whole-MHz limits. Only a channel with all four receive
// bytes erased is passed over, so a half-erased one is still checked.
int Check_Channel_Range(const Memory_Image& img);

}  // namespace rm7b
