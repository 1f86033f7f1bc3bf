#pragma once
// The state every window shares besides the image itself. Nothing of it is
// stored between runs: every start is Chinese, COM1 and the UHF model.

#include <array>
#include <cstdint>
#include <string>

#include "image/mem_data.h"

namespace rm7b {

// Wake-up frame of the link: "PROGRAM" then 0x02.
constexpr std::array<std::uint8_t, 8> Hand_Shake{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D, 0x02};
inline const std::string Soft_Ver = "Ver1.2";
// The port name that stands for the built-in virtual radio.
inline const std::string Virtual_Port = "virtual";

struct Working_State {
    Memory_Image Mem_Data;  // the memory image
    int Cur_Model = 1;    // index into Model_List: 0 VHF, 1 UHF
    int Band_Low = 400;   // whole MHz, mirrors the band-limit record
    int Band_High = 500;  // (start-up: the model table's, until Load_Defaults)
    int Comm_Port = 1;    // COM1..COM8
    // Instead of COM1..COM8: a device path the user typed, or Virtual_Port for
    // the built-in virtual radio. Empty while one of the eight is chosen.
    std::string Port_Device;
    bool Port_Error = false;
    bool Lang_Chinese = true;
    int Cur_Chann = 0;    // channel the channel table works on
};

}  // namespace rm7b
