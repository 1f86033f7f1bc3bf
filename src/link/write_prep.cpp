#include "link/write_prep.h"

#include "image/encodings.h"
#include "image/record_map.h"
#include "link/link_texts.h"

namespace rm7b {

std::string Write_Refusal::message(bool chinese) const {
    if (!text) return {};
    if (channel) return link_texts::channelRangeText(channel, chinese);
    return std::string(text->pick(chinese));
}

Write_Refusal Prepare_Write(Memory_Image& img) {
    img(Rec::Option, 10) = 0;
    img(Rec::Option, 11) = 0;
    setField(img, Opt::Stop_Code_Off, 0);
    Find_First_Channel(img);
    Fix_Write_Records(img);
    if (Check_Vfo_Range(img)) return {&link_texts::Vfo_Range, 0};
    if (int n = Check_Channel_Range(img)) return {&link_texts::Channel_Range_Head, n};
    return {};
}

}  // namespace rm7b
