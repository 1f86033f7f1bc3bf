#pragma once
// The model dialog's rules: which band texts it shows and what confirming a
// model does to the band limits, the VFO and the option byte.

#include <string>
#include <string_view>

#include "image/working_state.h"

namespace rm7b {

// " VHF 136 --  174 MHZ": band name, lower limit trimmed, upper limit with its
// leading blank unless `trimUpper`.
std::string bandText(std::string_view band, int low, int high, bool trimUpper = false);

struct Model_Labels {
    std::string main;  // Label_band
    std::string sub;   // Label_SubBand
};
// The labels for list choice `choice` (the list's click): the model in force
// shows the limits in force (record 250), the other one its table limits.
Model_Labels modelLabels(Working_State& st, int choice);
// The labels right after opening: as for the current model, the main band's
// upper limit trimmed.
Model_Labels openingLabels(Working_State& st);

// Confirm: a new model brings its table limits, the same model keeps the
// limits in force (unless the band record holds no decimal limits); the band record is written, the VFO receive frequency
// becomes the lower limit + 0.625 MHz and the UHF bit follows the model.
void confirmModel(Working_State& st, int choice);

// The image a fresh start holds for model 0 (VHF) or 1 (UHF): the start-up
// defaults, for VHF then switched to that model as confirming it in the model
// dialog does (band 136..174 MHz, VFO 136.625 MHz, the UHF bit cleared).
Memory_Image startImage(int model);

}  // namespace rm7b
