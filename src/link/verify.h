#pragma once
// Verify after write: the image read back from the radio against the image
// that was sent. What the user edits counts: channels 1..128 and records 130
// (VFO), 250 (band limits), 252 (options) and 253 (FM presets). The records
// fixed before every write and record 254, which a read never takes in, are
// left out: a radio may keep its own values there.

#include <string>
#include <vector>

#include "image/mem_data.h"

namespace rm7b {

// After the end byte the radio is left alone this long before it is read back.
constexpr int Verify_Pause_Ms = 1000;

struct Verify_Result {
    std::vector<int> channels;  // channels that differ, ascending
    bool settings = false;      // one of records 130, 250, 252, 253 differs
    bool equal() const { return channels.empty() && !settings; }
};

Verify_Result compareWritten(const Memory_Image& sent, const Memory_Image& readBack);

// The message for a result that is not equal, in the chosen language: what
// differs, and that the radio may hold a damaged image and should be written
// again. Runs of three or more channels are written as ranges ("3, 37-40").
std::string verifyFailedText(const Verify_Result& r, bool chinese);

// "3, 7, 8, 37-40" (Chinese "3、7、8、37-40"): runs of three or more as ranges.
std::string channelList(const std::vector<int>& channels, bool chinese);

}  // namespace rm7b
