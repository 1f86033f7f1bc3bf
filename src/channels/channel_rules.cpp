#include "channels/channel_rules.h"

#include <algorithm>

#include "channels/channel_texts.h"
#include "image/encodings.h"
#include "image/record_map.h"

namespace rm7b {

namespace {

// The tone cell of a stored code and its inversion bit: off, CTCSS, DCS
// normal or inverted. A code beyond the DCS codes has no list entry.
std::string toneCell(int code, bool inverted, bool chinese) {
    if (code == 0) return std::string(chann_texts::Tone_Off.pick(chinese));
    if (code <= Ctcss_Last) return Tone_Text(code);
    if (code <= Dcs_Last) return Tone_Text(inverted ? code + Dcs_Inverted_Offset : code);
    return {};
}

// Transmit frequency in 10 Hz units: RX, RX + offset or RX - offset; shift 3 reads as none.
Freq10 txOf(const Memory_Image& img, int n) {
    Freq10 rx = bcdToFreq10(readBcd(img, n, Chan::Rx));
    int shift = getBits(img, n, Chan::Shift);
    if (shift != 1 && shift != 2) return rx;
    Freq10 off = bcdToFreq10(readBcd(img, n, Chan::Offset));
    return shift == 1 ? rx + off : rx - off;
}

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

bool isEmptyChannel(const Memory_Image& img, int n) { return img(n, Chan::Rx) == Erased; }

Row_Texts Fill_Row_Texts(const Memory_Image& img, int n, bool chinese) {
    Row_Texts row;
    row[Col::Number] = std::to_string(n);
    if (isEmptyChannel(img, n)) return row;

    row[Col::Rx] = Bcd_To_Freq(readBcd(img, n, Chan::Rx));
    row[Col::Tx] = Pad_Freq_Text(Freq10_Text(txOf(img, n)), 9);
    row[Col::Dec] = toneCell(img(n, Chan::Dec_Code), getBits(img, n, Chan::Dec_Inv), chinese);
    row[Col::Enc] = toneCell(img(n, Chan::Enc_Code), getBits(img, n, Chan::Enc_Inv), chinese);
    const auto& power = getBits(img, n, Chan::Power) ? chann_texts::Power_High : chann_texts::Power_Low;
    row[Col::Power] = power.pick(chinese);
    const auto& width = getBits(img, n, Chan::Wide) ? chann_texts::Wide : chann_texts::Narrow;
    row[Col::Wide] = width.pick(chinese);
    if (getBits(img, n, Chan::Has_Name))
        for (int i = 0; i < Chan::Name_Len; ++i) row[Col::Name] += Code_To_Char(img(n, Chan::Name + i));
    return row;
}

Row_Texts Fill_Row(Memory_Image& img, int n, bool chinese) {
    if (isEmptyChannel(img, n)) Del_Chann(img, n);
    return Fill_Row_Texts(img, n, chinese);
}

void Del_Chann(Memory_Image& img, int n) { img.record(n).fill(Erased); }

void New_Chann(Memory_Image& img, int n) {
    img(n, Chan::Dec_Code) = 0;
    img(n, Chan::Enc_Code) = 0;
    img(n, Chan::Flags) = Chan::Default_Flags;
    for (int i = 0; i < Chan::Name_Len; ++i) img(n, Chan::Name + i) = Erased;
}

void Commit_Name(Memory_Image& img, int n, std::string_view text) {
    std::string name = Trim(text);
    for (int i = 0; i < Chan::Name_Len; ++i) img(n, Chan::Name + i) = Erased;
    // One code per character, not per byte: a character outside the name set
    // (in UTF-8 possibly several bytes) becomes one blank.
    std::size_t at = 0;
    for (int i = 0; i < Chan::Name_Len && at < name.size(); ++i) {
        std::size_t len = utf8Length(static_cast<unsigned char>(name[at]));
        img(n, Chan::Name + i) = Char_To_Code(std::string_view(name).substr(at, len));
        at += len;
    }
    setBits(img, n, Chan::Has_Name, name.empty() ? 0 : 1);
}

}  // namespace rm7b
