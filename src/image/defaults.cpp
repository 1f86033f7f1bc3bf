/*
 * Builds the start-up image by erasing every record up to File_Last and then writing fixed byte
 * sequences into a few records.
 */
#include "image/defaults.h"

#include "image/band.h"
#include "image/record_map.h"

namespace rm7b {

void Load_Defaults(Working_State& st) {
    auto& img = st.Mem_Data;
    for (int r = 0; r <= Rec::File_Last; ++r) img.record(r).fill(Erased);
    const std::uint8_t vfo[] = {0x00, 0x25, 0x00, 0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x03};
    for (int b = 0; b < 11; ++b) img(Rec::Vfo, b) = vfo[b];
    img(Rec::Option, 9) = 0x00;
    const std::uint8_t band[] = {0x00, 0x40, 0x00, 0x47};
    for (int b = 0; b < 4; ++b) img(Rec::Band, b) = band[b];
    // Runs right after the band bytes are written, so Band_Low and Band_High follow the new
    // record.
    Read_Band(st);
    // Byte j of the FM preset record gets 2 x j, which runs from 0 to 30.
    for (int j = 0; j < Record_Size; ++j) img(Rec::Fm_Presets, j) = static_cast<std::uint8_t>(2 * j);
    const std::uint8_t opt[] = {0x76, 0x95, 0x05, 0x00, 0x00, 0xC8, 0x40, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20};
    for (int b = 0; b < 15; ++b) img(Rec::Option, b) = opt[b];
    const std::uint8_t dtmf[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x00};
    for (int b = 0; b < 11; ++b) img(Rec::Dtmf, b) = dtmf[b];
}

}  // namespace rm7b
