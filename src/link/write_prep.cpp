/*
 * Readies an image for writing. prepareWrite clears the fixed option cells, picks the first
 * channel and rewrites the fixed records, then checks the VFO before the channels and returns the
 * first refusal it meets.
 */
#include "link/write_prep.h"

#include "channels/channel_record.h"
#include "image/record_map.h"
#include "settings/vfo_rules.h"
#include "link/link_texts.h"

namespace rm7b {

std::string Write_Refusal::message(bool chinese) const {
    if (!text) return {};
    // A channel refusal builds its whole text from the channel number instead of using the head
    // row alone.
    if (channel) return link_texts::channelRangeText(channel, chinese);
    return std::string(text->pick(chinese));
}

Write_Refusal prepareWrite(Memory_Image& img) {
    img(Rec::Option, 10) = 0;
    img(Rec::Option, 11) = 0;
    setField(img, Opt::Stop_Code_Off, 0);
    Find_First_Channel(img);
    Fix_Write_Records(img);
    if (Check_Vfo_Range(img)) return {&link_texts::Vfo_Range, 0};
    if (int n = Check_Channel_Range(img)) return {&link_texts::Channel_Range_Head, n};
    return {};
}

void Fix_Write_Records(Memory_Image& img) {
    img.record(Rec::Block0).fill(Erased);
    img(Rec::Fixed_220, 0) = 0x76;
    img(Rec::Fixed_220, 1) = 0x95;
    img.record(Rec::Marker) = {'L', 'I', 'S', 'T', 'E', 'N', 'I', 'G', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}

}  // namespace rm7b
