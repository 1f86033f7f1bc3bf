#pragma once
// The two models, and the working range: the band-limit record 250 that every
// frequency is checked against, in whole MHz.

#include <array>
#include <string_view>

#include "image/mem_data.h"
#include "image/working_state.h"

namespace rm7b {

struct Model {
    std::string_view name;
    std::string_view band;
    int low;   // whole MHz
    int high;
};
const std::array<Model, 2>& Model_List();
// Sets Band_Low / Band_High to the limits of entry Cur_Model.
void Build_Model_List(Working_State& st);

struct Band_Limits {
    int low;
    int high;
};
Band_Limits decodeBand(const Memory_Image& img);
// False when a digit of the band record is not a decimal digit (an erased
// record reads as 1665..1665 MHz, which no radio has).
bool bandRecordIsDecimal(const Memory_Image& img);
void encodeBand(Memory_Image& img, Band_Limits limits);
void Read_Band(Working_State& st);   // Band_Low/Band_High <- record 250
void Write_Band(Working_State& st);  // record 250 <- Band_Low/Band_High

// Receive and transmit of a channel-shaped record r (receive in bytes 0..3,
// offset in 4..7, shift in byte 10) inside the whole-MHz limits, both included.
bool recordInBand(const Memory_Image& img, int r, Band_Limits band);

}  // namespace rm7b
