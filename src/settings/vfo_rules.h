#pragma once
// Rules of the VFO group, the work mode and the working frequency range of
// the optional features window. Texts are the field texts as typed (MHz);
// every rule that stores writes the image at once.

#include <optional>
#include <string>
#include <string_view>

#include "image/record_map.h"
#include "image/texts.h"
#include "image/working_state.h"

namespace rm7b {

// 0 when the VFO's receive and transmit frequencies lie inside the band
// record's whole-MHz limits (both included), else 1.
int Check_Vfo_Range(const Memory_Image& img);

// --- tones ----------------------------------------------------------------------
// A tone choice: list index 0..262 (the tone list), stored as a code 0..156
// plus an inverted bit beside it in (130, 10).
struct Tone_Field {
    Field code;
    Field inverted;
};
namespace tones {
inline constexpr Tone_Field Decode{Vfo::Dec_Code, Vfo::Dec_Inv};
inline constexpr Tone_Field Encode{Vfo::Enc_Code, Vfo::Enc_Inv};
}  // namespace tones

struct Tone_View {
    int index;
    bool inverted;  // the INV box
};
// The list index and box for the stored code and bit. A code beyond the list
// shows the last DCS entry of its kind and stores it through the tone rule.
Tone_View loadTone(Memory_Image& img, const Tone_Field& f);
// The user picked `index`: stores code and inverted bit, returns the box state.
Tone_View changeTone(Memory_Image& img, const Tone_Field& f, int index);

// --- transmit frequency -----------------------------------------------------------
struct Tx_Check {
    bool inRange;
    std::string txText;  // what the transmit field shows
};
// tx = rx (shift 0), rx + offset (1) or rx - offset (2), in range when
// Band_Low <= tx < Band_High. Out of range shows the receive text.
Tx_Check deriveTx(const Working_State& st, std::string_view rxText, std::string_view offText, int shift);

// --- shift direction --------------------------------------------------------------
struct Shift_Result {
    int shift;           // the direction in force afterwards
    std::string txText;
    Message message;
};
// Stores the direction; a shift whose transmit frequency leaves the band
// gives the transmit message and falls back to Off.
Shift_Result changeShift(Working_State& st, int shift, std::string_view rxText, std::string_view offText);

// --- receive frequency ------------------------------------------------------------
constexpr std::size_t Rx_Max_Len = 9;
// Every change of the text: longer than nine characters gives the receive
// message and the window empties the field.
Message rxTextChanged(std::string_view rxText);
struct Rx_Result {
    bool accepted;
    Message message;     // set when refused; the window empties the field
    std::string txText;  // when accepted
};
// Leaving the field: a value in Band_Low <= v < Band_High is stored and the
// shift becomes Off; anything else is refused and nothing is stored.
Rx_Result leaveRx(Working_State& st, std::string_view rxText);

// --- offset frequency ---------------------------------------------------------------
constexpr std::size_t Offset_Max_Len = 8;
struct Offset_Result {
    Message message;
    bool clearText = false;              // the window empties the field
    std::optional<std::string> txText;   // new transmit text, when derived
    bool shiftOff = false;               // the shift fell back to Off
};
// Every change of the text (typing or loading). `shift` is the direction the
// window shows.
Offset_Result offsetChanged(Working_State& st, std::string_view offText, std::string_view rxText, int shift);
// Leaving the field; the window reloads from the image afterwards.
Offset_Result leaveOffset(Working_State& st, std::string_view offText, std::string_view rxText, int shift);

// --- typing limits --------------------------------------------------------------
// Whether a frequency field may hold `text`: digits and points, not starting
// with a point, at most `maxLen` characters unless the last one is a point
// (typing may add a point to a full field; the length rules answer that).
bool freqTextAllowed(std::string_view text, std::size_t maxLen);
// The range fields: digits and points only.
bool limitTextAllowed(std::string_view text);

// --- work mode -------------------------------------------------------------------
struct Mode_View {
    bool channelMode;
    bool onlyChannel;
    bool buttonsEnabled;
};
Mode_View loadMode(const Memory_Image& img);
void setChannelMode(Memory_Image& img, bool channel);
// Only channel mode on selects channel mode and locks the buttons.
Mode_View setOnlyChannel(Memory_Image& img, bool on);

// --- frequency range ----------------------------------------------------------------
struct Range_Result {
    Message limitMessage;               // one of the four limit messages
    std::optional<std::string> corrected;  // the text the left field now shows
};
// Leaving the lower or upper limit field: corrects against the model's
// hardware limits and the other limit, stores the range (whole MHz, the
// fraction dropped) and reads it back into Band_Low / Band_High. The window
// then reloads and runs the range checks.
Range_Result leaveLower(Working_State& st, std::string_view lowerText, std::string_view upperText);
Range_Result leaveUpper(Working_State& st, std::string_view lowerText, std::string_view upperText);
// The VFO check, then the channel check; the message of the first failure in
// the given language, empty when both pass.
std::string rangeCheckMessage(const Memory_Image& img, bool chinese);

}  // namespace rm7b
