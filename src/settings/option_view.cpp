/*
 * Builds the optional features window's view from the working state in one pass: band limits,
 * choices, DTMF code, mode, checks, priority, VFO frequencies and tones, in that order. Some
 * loaders write back, so loading can change the image.
 */
#include "settings/option_view.h"

#include "image/band.h"
#include "image/numbers.h"

namespace rm7b {

int Option_View::choice(const Choice_Field& f) const {
    for (const auto& [field, index] : choices)
        if (field == &f) return index;
    return -1;
}

bool Option_View::check(const Check_Field& f) const {
    for (const auto& [field, on] : checks)
        if (field == &f) return on;
    return false;
}

Option_View loadOption(Working_State& st) {
    auto& img = st.Mem_Data;
    Option_View v;
    Read_Band(st);
    v.lower = st.Band_Low;
    v.upper = st.Band_High;
    for (const auto* f : choices::Option_General) v.choices.emplace_back(f, loadChoice(img, *f));
    v.dtmfCode = dtmfCodeText(img);
    // Storing the text just read rewrites the code cells with the digits closed up and erased
    // cells after them.
    storeDtmfCode(img, v.dtmfCode);
    v.mode = loadMode(img);
    for (const auto* f : checks::Option_Checks) v.checks.emplace_back(f, loadCheck(img, *f));
    v.priority = loadPriority(img);

    v.rxText = Bcd_To_Freq(readBcd(img, Rec::Vfo, Vfo::Rx));
    // An erased offset (what emptying the field stores) shows as an empty field.
    auto offset = readBcd(img, Rec::Vfo, Vfo::Offset);
    v.offsetText = isNoFrequency(offset) ? std::string() : Bcd_To_Freq(offset);
    // The offset rule gets a shift index capped at the list's end; the VFO choice loop below
    // stores that cap.
    int shift = std::min(getField(img, Vfo::Shift), choices::Shift.last());
    v.offset = offsetChanged(st, v.offsetText, v.rxText, shift);
    v.txText = v.offset.txText.value_or(v.rxText);
    for (const auto* f : choices::Option_Vfo) v.choices.emplace_back(f, loadChoice(img, *f));
    v.decode = loadTone(img, tones::Decode);
    v.encode = loadTone(img, tones::Encode);
    return v;
}

}  // namespace rm7b
