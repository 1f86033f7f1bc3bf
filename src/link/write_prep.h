#pragma once
// What happens to the image before every write, for the write window and
// `rm7b write` alike: the fixed cells the radio expects, then the checks of
// every frequency against the working range.

#include <string>

#include "image/mem_data.h"
#include "image/texts.h"

namespace rm7b {

// Record 0 erased, record 220 bytes 0 and 1 = 76 95, record 251 the marker
// "LISTENIG" then eight 0xFF: the cells the radio expects on every write.
void Fix_Write_Records(Memory_Image& img);

// Why a write may not start; empty when it may.
struct Write_Refusal {
    const Text_Row* text = nullptr;  // the message, or the head of the channel message
    int channel = 0;                 // the first channel out of range, else 0
    explicit operator bool() const { return text != nullptr; }
    // The message in the chosen language (title "Operate prompt").
    std::string message(bool chinese) const;
};

// Record 252 bytes 10, 11 = 0 and byte 12 bit 5 cleared, the first used
// channel, records 0, 220 and 251 fixed; then the VFO and the channels are
// checked. The preparation stays in the image even when the write is refused.
Write_Refusal prepareWrite(Memory_Image& img);

}  // namespace rm7b
