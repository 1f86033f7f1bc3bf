#pragma once
// The 16 FM broadcast presets of record 253: byte 0..210 is 87.0 + 0.1 x
// value MHz, anything above is an empty preset (written as 0xFF).

#include <cstdint>
#include <string>
#include <string_view>

#include "image/mem_data.h"
#include "image/texts.h"

namespace rm7b {

constexpr int Fm_Preset_Count = 16;
constexpr int Fm_Step_Last = 210;          // 87.0 + 0.1 x 210 = 108.0 MHz
std::string Broadcast_Text(int step);      // "87.0", "100.0"
constexpr std::size_t Fm_Editor_Max = 5;  // "108.0"

// The cell text of a stored value: "87.0" .. "108.0", empty above 210.
std::string fmCellText(std::uint8_t value);

struct Fm_Commit {
    std::string cellText;
    Message message;
};
// The editor's text committed to its cell: out of 87.0..108.0 a typed text
// gives the message and the cell becomes "87", an empty one empties the cell;
// "88" and "100" are completed to "88.0" and "100.0".
Fm_Commit commitFmEditor(std::string_view editorText);
// An editor text longer than five characters is refused with the message and
// empties the preset at once.
Message fmEditorChanged(std::string_view editorText);
// The byte a cell text stores: whole tenths above 87.0, 0xFF for an empty
// text or one outside 87.0..108.0.
std::uint8_t fmStoreValue(std::string_view cellText);
void storeFmPreset(Memory_Image& img, int preset, std::string_view cellText);

}  // namespace rm7b
