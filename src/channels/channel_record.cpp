/*
 * Decides whether a channel record is in use, turns name characters into their codes and back
 * through one string of allowed characters, and runs the two whole-table checks on the image:
 * finding the first fully written channel and finding the first channel outside the band.
 */
#include "channels/channel_record.h"

#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {

bool channelUsed(const Memory_Image& img, int n) { return img(n, Chan::Rx) != Erased; }

namespace {
constexpr std::string_view Name_Chars = "0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ_+*";
}

// A character's code is its position in Name_Chars after a..z is folded to upper case, so "b"
// becomes 'B' at position 13. Text that is not exactly one byte, such as a multi-byte UTF-8
// character, gives Name_Code_Blank, as does any byte not in the string.
std::uint8_t Char_To_Code(std::string_view ch) {
    if (ch.size() != 1) return Name_Code_Blank;
    char c = ch[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    auto pos = Name_Chars.find(c);
    return pos == std::string_view::npos ? Name_Code_Blank : static_cast<std::uint8_t>(pos);
}

std::string Code_To_Char(std::uint8_t code) {
    // Codes past the end of Name_Chars, such as an erased byte, give an empty text, so they add
    // nothing to a drawn name.
    return code < Name_Chars.size() ? std::string(1, Name_Chars[code]) : std::string();
}

void Find_First_Channel(Memory_Image& img) {
    // Reset first, so a table without any fully written channel leaves 0.
    setField(img, Opt::First_Channel, 0);
    for (int n = Rec::First_Channel; n <= Rec::Last_Channel; ++n) {
        auto rx = readBcd(img, n, Chan::Rx);
        if (rx[0] != Erased && rx[1] != Erased && rx[2] != Erased && rx[3] != Erased) {
            setField(img, Opt::First_Channel, n);
            return;
        }
    }
}

int Check_Channel_Range(const Memory_Image& img) {
    auto band = decodeBand(img);
    for (int n = Rec::First_Channel; n <= Rec::Last_Channel; ++n) {
        if (isNoFrequency(readBcd(img, n, Chan::Rx))) continue;
        if (!recordInBand(img, n, band)) return n;
    }
    return 0;
}

}  // namespace rm7b
