#pragma once
// The tone list of the decode and encode choices.
//
// Index = tone code: 0 off, 1..50 CTCSS, 51..156 DCS normal, 157..262 DCS
// inverted. Entries carry their display blanks.

#include <string>
#include <vector>

#include "image/texts.h"

namespace rm7b {

constexpr int Ctcss_Last = 50;
constexpr int Dcs_Last = 156;
constexpr int Tone_Last = 262;
constexpr int Dcs_Inverted_Offset = Dcs_Last - Ctcss_Last;  // 106
const std::vector<std::string>& Build_Tone_List();
inline const std::string& toneText(int index) { return Build_Tone_List().at(index); }

// The word for "no tone" wherever a tone is shown or chosen.
inline constexpr Text_Row Tone_Off{"tone_off", "关", "OFF"};
// The entries of a tone drop-down list: the off word, then every tone
// without its blanks.
std::vector<std::string> toneChoices(bool chinese);

}  // namespace rm7b
