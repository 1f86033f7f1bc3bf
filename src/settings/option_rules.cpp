/*
 * Implements the priority-channel and DTMF-code rules of the optional features window.
 * usedChannels feeds the priority list from the channel records. The DTMF functions move the code
 * between the text field and eight cells that each hold one digit.
 */
#include "settings/option_rules.h"

#include <algorithm>

#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {

std::vector<int> usedChannels(const Memory_Image& img) {
    std::vector<int> used;
    for (int n = Rec::First_Channel; n <= Rec::Last_Channel; ++n) {
        auto rx = readBcd(img, n, Chan::Rx);
        if (std::none_of(rx.begin(), rx.end(), [](std::uint8_t b) { return b == Erased; })) used.push_back(n);
    }
    return used;
}

namespace {
Priority_View onView(const Memory_Image& img, std::vector<int> used) {
    // The box is checked and the list enabled; selected stays -1 unless the stored channel is
    // found among the used ones.
    Priority_View v{true, true, std::move(used), -1};
    int stored = getField(img, Opt::Priority_Channel);
    auto it = std::find(v.channels.begin(), v.channels.end(), stored);
    if (it != v.channels.end()) v.selected = static_cast<int>(it - v.channels.begin());
    return v;
}
}  // namespace

Priority_View loadPriority(const Memory_Image& img) {
    // With the bit clear or no channel in use, the default view comes back: unchecked, list
    // disabled, nothing selected.
    if (!getField(img, Opt::Priority_Scan)) return {};
    auto used = usedChannels(img);
    if (used.empty()) return {};
    return onView(img, std::move(used));
}

Priority_View setPriorityScan(Memory_Image& img, bool checked) {
    auto used = usedChannels(img);
    // With no used channel nothing is written, whichever way the box was clicked.
    if (used.empty()) return {};
    if (!checked) {
        setField(img, Opt::Priority_Scan, 0);
        return {};
    }
    setField(img, Opt::Priority_Scan, 1);
    pickPriorityChannel(img, used.front());
    return onView(img, std::move(used));
}

void pickPriorityChannel(Memory_Image& img, int channel) { setField(img, Opt::Priority_Channel, channel); }

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
constexpr std::string_view Hex_Digits = "0123456789ABCDEF";
}  // namespace

std::string dtmfCodeText(const Memory_Image& img) {
    std::string t;
    for (int i = 0; i < Dtmf_Code_Max; ++i) {
        int d = img(Rec::Dtmf, Dtmf::Code + i);
        // Cells holding 16 or more, such as an erased 0xFF, are skipped, so gaps close up in the
        // text.
        if (d < 16) t += Hex_Digits[static_cast<std::size_t>(d)];
    }
    return t;
}

void storeDtmfCode(Memory_Image& img, std::string_view text) {
    for (int i = 0; i < Dtmf_Code_Max; ++i) img(Rec::Dtmf, Dtmf::Code + i) = Erased;
    int i = 0;
    for (char c : Trim(text)) {
        int d = hexValue(c);
        if (d < 0) continue;
        // Digits beyond the eighth are dropped. For example, "12 AB" stores 1, 2, 10 and 11, skips
        // the space, and leaves the last four cells 0xFF.
        if (i == Dtmf_Code_Max) break;
        img(Rec::Dtmf, Dtmf::Code + i++) = static_cast<std::uint8_t>(d);
    }
}

std::string filterDtmfCode(std::string_view text) {
    std::string t;
    for (char c : text) {
        int d = hexValue(c);
        if (d >= 0 && t.size() < Dtmf_Code_Max) t += Hex_Digits[static_cast<std::size_t>(d)];
    }
    return t;
}

}  // namespace rm7b
