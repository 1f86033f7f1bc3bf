#pragma once
// Rules of the optional features window that are more than a choice index:
// the priority channel and the DTMF code.

#include <string>
#include <string_view>
#include <vector>

#include "image/mem_data.h"

namespace rm7b {

// --- priority channel ---------------------------------------------------------

// Channels 1..128 in use, ascending. A channel is empty when any of its four
// receive-frequency cells holds 0xFF.
std::vector<int> usedChannels(const Memory_Image& img);

// What the priority box and list show.
struct Priority_View {
    bool checked = false;
    bool listEnabled = false;
    std::vector<int> channels;  // the list's entries
    int selected = -1;          // index into channels, -1 for an empty choice
};

// Load: the box shows the priority bit; with the bit set the list holds the
// used channels and the stored channel is selected. A stored channel that is
// not among them shows an empty choice; loading never stores anything.
Priority_View loadPriority(const Memory_Image& img);
// The box was clicked to `checked`. Switching on with no channel in use
// leaves the box unchecked and the image as it was; switching on otherwise
// sets the bit and picks the first used channel; switching off clears the
// bit and keeps the channel.
Priority_View setPriorityScan(Memory_Image& img, bool checked);
void pickPriorityChannel(Memory_Image& img, int channel);

// --- DTMF code ----------------------------------------------------------------

constexpr int Dtmf_Code_Max = 8;
// The valid digits of (254, 0..7) in order, "0".."9" and "A".."F"; cells
// holding anything else contribute nothing.
std::string dtmfCodeText(const Memory_Image& img);
// All eight cells 0xFF, then one digit per character of the trimmed text.
// Characters that are not hexadecimal digits are skipped.
void storeDtmfCode(Memory_Image& img, std::string_view text);
// What the code field may hold, whatever way the text got in: hexadecimal
// digits in upper case, at most eight; everything else dropped.
std::string filterDtmfCode(std::string_view text);

}  // namespace rm7b
