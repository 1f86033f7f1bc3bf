#pragma once
// The value encodings every editor shares: number texts, name characters, the
// tone list, BCD frequencies, band limits, FM preset steps, and the procedures
// built on them (snapping and storing a frequency, the range checks, the
// fixed records written before a transfer, the start-up image).
//
// Frequencies are integer counts of 10 Hz, the radio's own resolution
// (400.02500 MHz is 40002500).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/mem_data.h"
#include "image/working_state.h"

namespace rm7b {

using Freq10 = std::int64_t;
constexpr Freq10 Per_MHz = 100000;  // 10 Hz units in one MHz

// --- number texts ---------------------------------------------------------
// Shortest decimal form (at most 15 significant digits, "." whatever the
// locale), with one leading blank when the value is not negative.
std::string Number_Text(double v);
std::string Trimmed_Number_Text(double v);
// The longest leading decimal number of a text, blanks skipped; 0 when none.
// "136.5MHz" reads 136.5, "abc" reads 0.
double Parse_Number(std::string_view text);
// The same reading, exact, truncated to 10 Hz units. "433.5" -> 43350000.
Freq10 Parse_Freq10(std::string_view text);
// Shortest decimal MHz text of a frequency, no blank: 40000000 -> "400".
std::string Freq10_Text(Freq10 f);
// Completes a frequency text to `width` characters: a text without a point
// gets one, then zeros follow ("400" -> "400.00000"). Never adds a second
// point ("0.6" -> "0.600000").
std::string Pad_Freq_Text(std::string text, std::size_t width);
// Leading and trailing blanks removed.
std::string Trim(std::string_view text);

// --- channel name characters --------------------------------------------
// Codes 0..40: "0".."9", "-", blank, "A".."Z", "_", "+", "*".
constexpr int Name_Code_Blank = 11;
std::uint8_t Char_To_Code(std::string_view ch);
std::string Code_To_Char(std::uint8_t code);

// --- tone list --------------------------------------------------------------
// Index = tone code: 0 off, 1..50 CTCSS, 51..156 DCS normal, 157..262 DCS
// inverted. Entries carry their display blanks.
constexpr int Ctcss_Last = 50;
constexpr int Dcs_Last = 156;
constexpr int Tone_Last = 262;
constexpr int Dcs_Inverted_Offset = Dcs_Last - Ctcss_Last;  // 106
const std::vector<std::string>& Build_Tone_List();
inline const std::string& Tone_Text(int index) { return Build_Tone_List().at(index); }

// --- models -------------------------------------------------------------
struct Model {
    std::string_view name;
    std::string_view band;
    int low;   // whole MHz
    int high;
};
const std::array<Model, 2>& Model_List();
// Sets Band_Low / Band_High to the limits of entry Cur_Model.
void Build_Model_List(Working_State& st);

// --- FM broadcast presets -------------------------------------------------
constexpr int Fm_Step_Last = 210;          // 87.0 + 0.1 x 210 = 108.0 MHz
std::string Broadcast_Text(int step);      // "87.0", "100.0"

// --- BCD frequencies ------------------------------------------------------
using Bcd = std::array<std::uint8_t, 4>;   // least significant byte first
Bcd freqToBcd(Freq10 f);
Freq10 bcdToFreq10(const Bcd& b);
Bcd Freq_To_Bcd(std::string_view mhzText);
std::string Bcd_To_Freq(const Bcd& b);     // "400.02500", "10.00000"
Bcd readBcd(const Memory_Image& img, int r, int b);
void writeBcd(Memory_Image& img, int r, int b, const Bcd& v);
bool isNoFrequency(const Bcd& b);          // all four bytes 0xFF
// Snaps to the 5 / 6.25 kHz raster (rounding down onto the closer of the two,
// 5 kHz on a tie), stores the BCD bytes at (r, b..b+3) and returns the
// snapped text ("136.0125" -> "136.01250").
Freq10 snapToRaster(Freq10 f);
std::string Store_Freq(std::string_view mhzText, Memory_Image& img, int r, int b);

// --- band limits -------------------------------------------------------------
struct Band_Limits {
    int low;
    int high;
};
Band_Limits decodeBand(const Memory_Image& img);
// False when a digit of the band record is not a decimal digit (an erased
// record reads as 1665..1665 MHz, which no radio has).
bool bandRecordIsDecimal(const Memory_Image& img);
void encodeBand(Memory_Image& img, Band_Limits limits);
void Read_Band(Working_State& st);   // Band_Low/Band_High <- record 250
void Write_Band(Working_State& st);  // record 250 <- Band_Low/Band_High

// --- procedures run before a write --------------------------------------
void Find_First_Channel(Memory_Image& img);
void Fix_Write_Records(Memory_Image& img);
// Whole-MHz checks against record 250, both limits included.
int Check_Vfo_Range(const Memory_Image& img);      // 0 in range, 1 not
int Check_Channel_Range(const Memory_Image& img);  // 0, or the first failing channel

// --- start-up image -----------------------------------------------------------
void Load_Defaults(Working_State& st);

}  // namespace rm7b
