#pragma once
// The image every start begins with.

#include "image/working_state.h"

namespace rm7b {

// Records 0..255 erased, then the VFO, band-limit, FM preset, option and DTMF
// records filled; Band_Low/Band_High follow the band record.
void Load_Defaults(Working_State& st);

}  // namespace rm7b
