/*
 * Computes the model dialog's labels and applies a confirmed model. Both read the band record
 * first, so the limits in force come from the image. startImage replays the same confirmation on
 * fresh defaults.
 */
#include "settings/model_rules.h"

#include "image/defaults.h"

#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b {

std::string bandText(std::string_view band, int low, int high, bool trimUpper) {
    return " " + std::string(band) + " " + trimmedNumberText(low) + " -- " +
           (trimUpper ? trimmedNumberText(high) : numberText(high)) + " MHZ";
}

namespace {
// Any choice other than 0 maps to model 1, e.g. 5 or -1 gives 1.
int validChoice(int c) { return c == 0 ? 0 : 1; }
}  // namespace

Model_Labels modelLabels(Working_State& st, int choice) {
    Read_Band(st);
    int c = validChoice(choice), o = 1 - c;
    const auto& list = Model_List();
    bool current = c == st.Cur_Model;
    Model_Labels l;
    // Only the model in force shows the band record's limits. The model not in force shows its
    // table limits, whichever label it lands in.
    l.main = current ? bandText(list[c].band, st.Band_Low, st.Band_High) : bandText(list[c].band, list[c].low, list[c].high);
    l.sub = current ? bandText(list[o].band, list[o].low, list[o].high) : bandText(list[o].band, st.Band_Low, st.Band_High);
    return l;
}

Model_Labels openingLabels(Working_State& st) {
    auto l = modelLabels(st, st.Cur_Model);
    l.main = bandText(Model_List()[validChoice(st.Cur_Model)].band, st.Band_Low, st.Band_High, true);
    return l;
}

void confirmModel(Working_State& st, int choice) {
    Read_Band(st);
    int c = validChoice(choice);
    // An erased or damaged band record has no limits to keep: confirming
    // brings the model's own, so the VFO never gets a frequency that has no
    // BCD form.
    if (c != st.Cur_Model || !bandRecordIsDecimal(st.Mem_Data)) {
        st.Band_Low = Model_List()[c].low;
        st.Band_High = Model_List()[c].high;
    }
    st.Cur_Model = c;
    Write_Band(st);
    // The lower limit with ".625" appended becomes the VFO receive frequency, e.g. 136 gives
    // 136.625 MHz.
    writeBcd(st.Mem_Data, Rec::Vfo, Vfo::Rx, Freq_To_Bcd(numberText(st.Band_Low) + ".625"));
    setField(st.Mem_Data, Opt::Uhf, st.Cur_Model != 0 ? 1 : 0);
}

Memory_Image startImage(int model) {
    Working_State st;
    Load_Defaults(st);
    if (validChoice(model) != st.Cur_Model) confirmModel(st, model);
    return st.Mem_Data;
}

}  // namespace rm7b
