/*
 * Turns edits in the VFO, work mode and frequency range fields into image writes. Each rule parses
 * the field texts, checks them against the band limits in the working state or the model's
 * hardware limits, writes the image at once and returns what the window should show and which
 * message to give. deriveTx is the one transmit check, shared by the shift and offset rules. The
 * range rules end by reading the band back into the working state, so later transmit checks use
 * the new limits.
 */
#include "settings/vfo_rules.h"

#include <algorithm>

#include "channels/channel_record.h"
#include "image/band.h"
#include "image/numbers.h"
#include "image/tones.h"
#include "settings/settings_texts.h"

namespace rm7b {

// The band comes from the image itself here, not from Band_Low/Band_High of a working state.
int Check_Vfo_Range(const Memory_Image& img) { return recordInBand(img, Rec::Vfo, decodeBand(img)) ? 0 : 1; }

namespace T = settings_texts;

// --- tones ----------------------------------------------------------------------

Tone_View loadTone(Memory_Image& img, const Tone_Field& f) {
    int code = getField(img, f.code);
    bool inv = getField(img, f.inverted) != 0;
    // A CTCSS code shows as not inverted whatever the stored bit says, and the bit is left as
    // stored.
    if (code <= Ctcss_Last) return {code, false};
    // Inverted DCS entries sit after the plain ones in the list, so an inverted code is moved up
    // by Dcs_Inverted_Offset. A code past the last entry of its kind is replaced through
    // changeTone, so the image is rewritten on loading.
    int index = inv ? code + Dcs_Inverted_Offset : code;
    int last = inv ? Tone_Last : Dcs_Last;
    if (index <= last) return {index, inv};
    return changeTone(img, f, last);
}

Tone_View changeTone(Memory_Image& img, const Tone_Field& f, int index) {
    // Indices past Dcs_Last are inverted DCS. For example, Dcs_Last + 1 is stored as code Dcs_Last
    // + 1 - Dcs_Inverted_Offset with the bit set to 1.
    index = std::clamp(index, 0, Tone_Last);
    bool inv = index > Dcs_Last;
    setField(img, f.code, inv ? index - Dcs_Inverted_Offset : index);
    setField(img, f.inverted, inv ? 1 : 0);
    return {index, inv};
}

// --- transmit frequency -----------------------------------------------------------

Tx_Check deriveTx(const Working_State& st, std::string_view rxText, std::string_view offText, int shift) {
    // Any shift other than 1 or 2 uses the receive text as it is, unchecked and reported in range.
    if (shift != 1 && shift != 2) return {true, std::string(rxText)};
    Freq10 rx = parseFreq10(rxText), off = parseFreq10(offText);
    Freq10 tx = shift == 1 ? rx + off : rx - off;
    // The whole-MHz limits are scaled to Freq10 units and the upper one is excluded. With
    // Band_High 174, a transmit frequency of 174.0000 is out.
    bool in = tx >= st.Band_Low * Per_MHz && tx < st.Band_High * Per_MHz;
    return {in, in ? freq10Text(tx) : std::string(rxText)};
}

// --- shift direction --------------------------------------------------------------

Shift_Result changeShift(Working_State& st, int shift, std::string_view rxText, std::string_view offText) {
    shift = std::clamp(shift, 0, 2);
    // The direction is written before the check and reset to 0 on failure, so the image never
    // keeps a direction whose transmit frequency is out of band.
    setField(st.Mem_Data, Vfo::Shift, shift);
    auto tx = deriveTx(st, rxText, offText, shift);
    if (tx.inRange) return {shift, tx.txText, {}};
    setField(st.Mem_Data, Vfo::Shift, 0);
    return {0, std::string(rxText), {&T::Tx_Over}};
}

// --- receive frequency ------------------------------------------------------------

namespace {
// Characters, not bytes: a pasted non-ASCII character counts once.
std::size_t charCount(std::string_view t) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é"
    // count as one character.
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

Message rxTextChanged(std::string_view rxText) {
    return charCount(rxText) > Rx_Max_Len ? Message{&T::Rx_Over} : Message{};
}

Rx_Result leaveRx(Working_State& st, std::string_view rxText) {
    double v = parseNumber(rxText);
    // On refusal nothing is written. On acceptance the shift is cleared first, so the transmit
    // frequency equals the receive one and the receive text is returned as the transmit text.
    if (charCount(rxText) > Rx_Max_Len || v < st.Band_Low || v >= st.Band_High) return {false, {&T::Rx_Over}, {}};
    setField(st.Mem_Data, Vfo::Shift, 0);
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx, Freq_To_Bcd(rxText));
    return {true, {}, std::string(rxText)};
}

// --- offset frequency ---------------------------------------------------------------

namespace {
// Typing 69.99 passes offsetChanged because it is below Offset_Limit, but leaving refuses it
// because it is above Offset_Last.
constexpr double Offset_Limit = 70;          // typed values from here on are refused
constexpr double Offset_Last = 69.9875;      // the largest offset kept on leaving

// An erased offset has all four BCD bytes set to Erased.
void eraseOffset(Memory_Image& img) { writeBcd(img, Rec::Vfo, Vfo::Offset, {Erased, Erased, Erased, Erased}); }

// Leaves the shift and the transmit text alone; only the stored offset is erased and the field
// emptied.
Offset_Result refuseOffset(Working_State& st) {
    eraseOffset(st.Mem_Data);
    Offset_Result r;
    r.message = {&T::Offset_Over};
    r.clearText = true;
    return r;
}

// The transmit check shared by change and leave, then the offset is stored.
Offset_Result checkAndStoreOffset(Working_State& st, std::string_view offText, std::string_view rxText, int shift) {
    Offset_Result r;
    auto tx = deriveTx(st, rxText, offText, shift);
    r.txText = tx.txText;
    // Out of band, the shift falls back to 0 and the transmit field shows the receive text, but
    // the offset is still stored.
    if (!tx.inRange) {
        r.message = {&T::Tx_Over};
        r.shiftOff = true;
        setField(st.Mem_Data, Vfo::Shift, 0);
    }
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Offset, Freq_To_Bcd(offText));
    return r;
}
}  // namespace

Offset_Result offsetChanged(Working_State& st, std::string_view offText, std::string_view rxText, int shift) {
    if (parseNumber(offText) >= Offset_Limit) return refuseOffset(st);
    // An empty or blank text erases the stored offset and returns no message and no transmit text.
    if (Trim(offText).empty()) {
        eraseOffset(st.Mem_Data);
        return {};
    }
    return checkAndStoreOffset(st, offText, rxText, shift);
}

Offset_Result leaveOffset(Working_State& st, std::string_view offText, std::string_view rxText, int shift) {
    if (charCount(offText) > Offset_Max_Len || parseNumber(offText) > Offset_Last) return refuseOffset(st);
    return checkAndStoreOffset(st, offText, rxText, shift);
}

// --- typing limits --------------------------------------------------------------

bool freqTextAllowed(std::string_view text, std::size_t maxLen) {
    if (text.empty()) return true;
    if (text.front() == '.') return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) return false;
    // With maxLen 8, "145.5000" passes and "145.50000" does not, while "14550000." passes because
    // it ends in a point. More than one point is not refused here.
    return text.size() <= maxLen || text.back() == '.';
}

bool limitTextAllowed(std::string_view text) {
    // An empty text and a leading point both pass here, unlike in freqTextAllowed.
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// --- work mode -------------------------------------------------------------------

Mode_View loadMode(const Memory_Image& img) {
    bool only = getField(img, Opt::Only_Channel) != 0;
    // Only channel mode forces channel mode to show, whatever the Work_Mode bit holds, and the
    // mode buttons are enabled only when it is off.
    bool channel = only || getField(img, Opt::Work_Mode) != 0;
    return {channel, only, !only};
}

void setChannelMode(Memory_Image& img, bool channel) { setField(img, Opt::Work_Mode, channel ? 1 : 0); }

Mode_View setOnlyChannel(Memory_Image& img, bool on) {
    // Turning only channel mode off leaves Work_Mode as it was, and the returned view reads it
    // back.
    if (on) setChannelMode(img, true);
    setField(img, Opt::Only_Channel, on ? 1 : 0);
    return {getField(img, Opt::Work_Mode) != 0, on, !on};
}

// --- frequency range ----------------------------------------------------------------

namespace {
// Cur_Model 0 picks the first model entry; any other value picks the second.
const Model& hardware(const Working_State& st) { return Model_List()[st.Cur_Model == 0 ? 0 : 1]; }

// Whole MHz of a limit text; "136.5" is 136.
int wholeMHz(std::string_view text) { return static_cast<int>(std::clamp(parseNumber(text), 0.0, 999.0)); }

void storeRange(Working_State& st, std::string_view lowerText, std::string_view upperText) {
    // The band is written in whole MHz, and Read_Band refreshes Band_Low/Band_High from the image.
    encodeBand(st.Mem_Data, {wholeMHz(lowerText), wholeMHz(upperText)});
    Read_Band(st);
}
}  // namespace

Range_Result leaveLower(Working_State& st, std::string_view lowerText, std::string_view upperText) {
    Range_Result r;
    std::string lower(lowerText);
    double lo = parseNumber(lowerText), hi = parseNumber(upperText);
    // The hardware limit is checked first and only one correction is made. For example, with a
    // model low of 136, a typed 130 becomes "136".
    if (lo < hardware(st).low) {
        r.limitMessage = {&T::Lower_Below_Model, Title::Prompt_Capital};
        lower = trimmedNumberText(hardware(st).low);
        r.corrected = lower;
    } else if (hi < lo) {
        r.limitMessage = {&T::Lower_Above_Upper, Title::Prompt_Capital};
        lower = std::string(upperText);
        r.corrected = lower;
    }
    storeRange(st, lower, upperText);
    return r;
}

Range_Result leaveUpper(Working_State& st, std::string_view lowerText, std::string_view upperText) {
    Range_Result r;
    std::string upper(upperText);
    double lo = parseNumber(lowerText), hi = parseNumber(upperText);
    // Mirrors leaveLower: the model's high limit first, then the lower limit text is copied in
    // when it is above the upper one.
    if (hi > hardware(st).high) {
        r.limitMessage = {&T::Upper_Above_Model, Title::Prompt_Capital};
        upper = trimmedNumberText(hardware(st).high);
        r.corrected = upper;
    } else if (lo > hi) {
        r.limitMessage = {&T::Upper_Below_Lower, Title::Prompt_Capital};
        upper = std::string(lowerText);
        r.corrected = upper;
    }
    storeRange(st, lowerText, upper);
    return r;
}

std::string rangeCheckMessage(const Memory_Image& img, bool chinese) {
    if (Check_Vfo_Range(img) != 0) return std::string(T::Vfo_Out_Of_Range.pick(chinese));
    // A nonzero result n is placed between the head and tail texts of the channel message.
    int n = Check_Channel_Range(img);
    if (n == 0) return {};
    return std::string(T::Channel_Out_Of_Range_Head.pick(chinese)) + std::to_string(n) +
           std::string(T::Channel_Out_Of_Range_Tail.pick(chinese));
}

}  // namespace rm7b
