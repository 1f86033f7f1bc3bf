#pragma once
// Where things live in the image: record numbers and the bit fields inside
// them, named once. Rules say getField(img, Opt::Backlight), never a bare
// img(252, 6) >> 6.

#include <bit>
#include <cstdint>

#include "image/mem_data.h"

namespace rm7b {

namespace Rec {
constexpr int Block0 = 0;         // fixed before every write
constexpr int First_Channel = 1;  // record n is channel n
constexpr int Last_Channel = 128;
constexpr int Vfo = 130;
constexpr int Name_Area_First = 160;  // emptied by the channel table's Clear
constexpr int Name_Area_Last = 199;
constexpr int Fixed_220 = 220;
constexpr int Band = 250;
constexpr int Marker = 251;
constexpr int Option = 252;
constexpr int Fm_Presets = 253;
constexpr int Dtmf = 254;
constexpr int Power_Adjust = 255;
constexpr int File_Last = 255;   // a channel file holds records 0..255
constexpr int Read_Last = 253;   // a read replaces records 0..253
constexpr int Write_Last = 254;  // a write sends records 0..254
}  // namespace Rec

// A bit field inside one byte of a record: value = (cell & mask) >> lowest set bit.
struct Bits {
    int byte;
    std::uint8_t mask;
};

// A bit field of a fixed record.
struct Field {
    int record;
    Bits bits;
};

constexpr int shiftOf(std::uint8_t mask) { return std::countr_zero(static_cast<unsigned>(mask)); }

inline int getBits(const Memory_Image& img, int record, Bits f) {
    return (img(record, f.byte) & f.mask) >> shiftOf(f.mask);
}
// Replaces only the field's bits; the other bits of the byte stay as they were.
inline void setBits(Memory_Image& img, int record, Bits f, int value) {
    auto& cell = img(record, f.byte);
    cell = static_cast<std::uint8_t>((cell & ~f.mask) | ((value << shiftOf(f.mask)) & f.mask));
}
inline int getField(const Memory_Image& img, Field f) { return getBits(img, f.record, f.bits); }
inline void setField(Memory_Image& img, Field f, int value) { setBits(img, f.record, f.bits, value); }

// Channel record n (1..128):
//  byte  0..3  RX frequency, BCD (byte 0 = 0xFF: channel empty)
//        4..7  TX offset, BCD (read only when the shift is 1 or 2)
//        8     decode tone code   9  encode tone code
//        10    flags: 7-6 shift | 5 enc inv | 4 dec inv | 3 name | 2 - | 1 wide | 0 high
//        11..15 name character codes, 0xFF where there is none
namespace Chan {
constexpr int Rx = 0;
constexpr int Offset = 4;
constexpr int Dec_Code = 8;
constexpr int Enc_Code = 9;
constexpr int Flags = 10;
constexpr int Name = 11;
constexpr int Name_Len = 5;
constexpr Bits Power{10, 0x01};
constexpr Bits Wide{10, 0x02};
constexpr Bits Has_Name{10, 0x08};
constexpr Bits Dec_Inv{10, 0x10};
constexpr Bits Enc_Inv{10, 0x20};
constexpr Bits Shift{10, 0xC0};
constexpr std::uint8_t Default_Flags = 0x03;  // high power, wide
}  // namespace Chan

// VFO record 130: same frequency/tone/flag layout as a channel in bytes 0..10.
namespace Vfo {
constexpr int Rx = 0;
constexpr int Offset = 4;
constexpr Field Dec_Code{Rec::Vfo, {8, 0xFF}};
constexpr Field Enc_Code{Rec::Vfo, {9, 0xFF}};
constexpr Field Power{Rec::Vfo, {10, 0x01}};
constexpr Field Wide{Rec::Vfo, {10, 0x02}};
constexpr Field Dec_Inv{Rec::Vfo, {10, 0x10}};
constexpr Field Enc_Inv{Rec::Vfo, {10, 0x20}};
constexpr Field Shift{Rec::Vfo, {10, 0xC0}};
}  // namespace Vfo

// Option record 252:
//  2 squelch | 3 VOX | 4 TOT | 5 save.7 dtmfST.6 onlyChann.5 disp.4 beep.3 mode.0
//  6 lamp.7-6 scan.5-4 pri.3 pttid.1-0 | 7 first used channel | 8 priority channel
//  9 step | 10, 11 zero before a write | 12 stop.5 manual.4 leaveNet.3 (bit 5 of the
//  same byte is also cleared before a write) | 14 uhf.5 rxEnabled.4 pf3.2-0
namespace Opt {
constexpr Field Squelch{Rec::Option, {2, 0xFF}};
constexpr Field Vox{Rec::Option, {3, 0xFF}};
constexpr Field Tot{Rec::Option, {4, 0xFF}};
constexpr Field Battery_Save{Rec::Option, {5, 0x80}};
constexpr Field Dtmf_Side_Tone{Rec::Option, {5, 0x40}};
constexpr Field Only_Channel{Rec::Option, {5, 0x20}};
constexpr Field Channel_Display{Rec::Option, {5, 0x10}};
constexpr Field Beep{Rec::Option, {5, 0x08}};
constexpr Field Work_Mode{Rec::Option, {5, 0x01}};
constexpr Field Backlight{Rec::Option, {6, 0xC0}};
constexpr Field Scan_Mode{Rec::Option, {6, 0x30}};
constexpr Field Priority_Scan{Rec::Option, {6, 0x08}};
constexpr Field Ptt_Id{Rec::Option, {6, 0x03}};
constexpr Field First_Channel{Rec::Option, {7, 0xFF}};
constexpr Field Priority_Channel{Rec::Option, {8, 0xFF}};
constexpr Field Step{Rec::Option, {9, 0xFF}};
constexpr Field Stop_Code_Off{Rec::Option, {12, 0x20}};  // inverted: 0 = on
constexpr Field Manual_Off{Rec::Option, {12, 0x10}};     // inverted: 0 = on
constexpr Field Leave_Net{Rec::Option, {12, 0x08}};
constexpr Field Uhf{Rec::Option, {14, 0x20}};
constexpr Field Receive_Enabled{Rec::Option, {14, 0x10}};
constexpr Field Pf3{Rec::Option, {14, 0x07}};
}  // namespace Opt

// DTMF record 254: bytes 0..7 code digits (0..15, 0xFF = none), 8 first-digit
// delay index, 9 interval index, 10 duration index.
namespace Dtmf {
constexpr int Code = 0;
constexpr int Code_Len = 8;
constexpr Field First_Delay{Rec::Dtmf, {8, 0xFF}};
constexpr Field Interval{Rec::Dtmf, {9, 0xFF}};
constexpr Field Duration{Rec::Dtmf, {10, 0xFF}};
}  // namespace Dtmf

// Power-adjust record 255: bytes 0..2 low power at low/mid/high point,
// 3..5 high power, 6 the value last moved.
namespace Power {
constexpr int Low = 0;
constexpr int High = 3;
constexpr int Last_Moved = 6;
}  // namespace Power

}  // namespace rm7b
