#pragma once
// Number texts and BCD frequencies: how the program reads and writes the
// numbers users type, and how the radio stores a frequency.
//
// Frequencies are integer counts of 10 Hz, the radio's own resolution
// (400.02500 MHz is 40002500).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "image/mem_data.h"

namespace rm7b {

using Freq10 = std::int64_t;
constexpr Freq10 Per_MHz = 100000;  // 10 Hz units in one MHz

// --- number texts ---------------------------------------------------------
// Shortest decimal form (at most 15 significant digits, "." whatever the
// locale), with one leading blank when the value is not negative.
std::string numberText(double v);
std::string trimmedNumberText(double v);
// The longest leading decimal number of a text, blanks skipped; 0 when none.
// "136.5MHz" reads 136.5, "abc" reads 0.
double parseNumber(std::string_view text);
// The same reading, exact, truncated to 10 Hz units. "433.5" -> 43350000.
Freq10 parseFreq10(std::string_view text);
// Shortest decimal MHz text of a frequency, no blank: 40000000 -> "400".
std::string freq10Text(Freq10 f);
// Completes a frequency text to `width` characters: a text without a point
// gets one, then zeros follow ("400" -> "400.00000"). Never adds a second
// point ("0.6" -> "0.600000").
std::string padFreqText(std::string text, std::size_t width);
// Leading and trailing blanks removed.
std::string Trim(std::string_view text);

// --- BCD frequencies ------------------------------------------------------
using Bcd = std::array<std::uint8_t, 4>;   // least significant byte first
Bcd freq10ToBcd(Freq10 f);
Freq10 bcdToFreq10(const Bcd& b);
Bcd Freq_To_Bcd(std::string_view mhzText);
std::string Bcd_To_Freq(const Bcd& b);     // "400.02500", "10.00000"
Bcd readBcd(const Memory_Image& img, int r, int b);
void writeBcd(Memory_Image& img, int r, int b, const Bcd& v);
bool isNoFrequency(const Bcd& b);          // all four bytes 0xFF
// Snaps to the 5 / 6.25 kHz raster (rounding down onto the closer of the two,
// 5 kHz on a tie).
Freq10 snapToRaster(Freq10 f);
// Snaps, stores the BCD bytes at (r, b..b+3) and returns the snapped text
// ("136.0125" -> "136.01250").
std::string Store_Freq(std::string_view mhzText, Memory_Image& img, int r, int b);

}  // namespace rm7b
