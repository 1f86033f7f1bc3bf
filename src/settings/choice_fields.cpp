/*
 * Defines the tables behind the settings windows: a text list for each choice, one Choice_Field or
 * Check_Field per control naming its image field, and spans that group the fields in each window's
 * load order. loadChoice and changeChoice keep every stored index inside 0..last(). loadCheck and
 * changeCheck map a bit to a box state, flipped for inverted fields. Callers pass only a row, so a
 * new setting needs a list, a row and, where it loads with others, a group entry.
 */
#include "settings/choice_fields.h"

#include <algorithm>

namespace rm7b {

std::string Choice_Field::text(int index, bool chinese) const {
    // Text lists are indexed without a range check, so callers must pass 0..last(). Number lists
    // compute the value instead, e.g. First_Delay index 3 gives 50 + 50 x 3 = 200.
    if (!texts.empty()) return std::string(texts[static_cast<std::size_t>(index)].pick(chinese));
    return std::to_string(first + step * index);
}

namespace {
// List texts: index -> {Chinese, English}.
constexpr Text_Row Tot_List[] = {{"", "关", "OFF"}, {"", "1", "1"}, {"", "2", "2"}, {"", "3", "3"},
                                 {"", "4", "4"},    {"", "5", "5"}, {"", "6", "6"}, {"", "7", "7"}};
constexpr Text_Row Squelch_List[] = {{"", "0", "0"}, {"", "1", "1"}, {"", "2", "2"}, {"", "3", "3"}, {"", "4", "4"},
                                     {"", "5", "5"}, {"", "6", "6"}, {"", "7", "7"}, {"", "8", "8"}, {"", "9", "9"}};
constexpr Text_Row Vox_List[] = {{"", "关", "OFF"}, {"", "1", "1"}, {"", "2", "2"}, {"", "3", "3"}, {"", "4", "4"},
                                 {"", "5", "5"},    {"", "6", "6"}, {"", "7", "7"}, {"", "8", "8"}, {"", "9", "9"}};
constexpr Text_Row Backlight_List[] = {{"", "关", "OFF"}, {"", "按键点亮", "Key"}, {"", "持续点亮", "Cont"}};
constexpr Text_Row Display_List[] = {{"", "频率", "Frequncy"}, {"", "名称", "Name"}};
constexpr Text_Row Scan_List[] = {{"", "搜索", "SE"}, {"", "时间", "TO"}, {"", "载波", "CO"}};
constexpr Text_Row Ptt_Id_List[] = {{"", "关", "OFF"}, {"", "按下发射", "BOT"}, {"", "松开发射", "EOT"}, {"", "两者", "BOTH"}};
constexpr Text_Row Pf3_List[] = {
    {"", "背光灯", "Lamp"}, {"", "1750HZ", "1750HZ"}, {"", "1450HZ", "1450HZ"}, {"", "2315HZ", "2315HZ"}, {"", "紧急报警", "Alarm"}};
constexpr Text_Row Step_List[] = {{"", "5.00K", "5.00K"},   {"", "6.25K", "6.25K"},   {"", "10.00K", "10.00K"},
                                  {"", "12.50K", "12.50K"}, {"", "20.00K", "20.00K"}, {"", "25.00K", "25.00K"}};
constexpr Text_Row Shift_List[] = {{"", "关", "Off"}, {"", "加频", "Dira"}, {"", "减频", "Minus"}};
constexpr Text_Row Bandwidth_List[] = {{"", "窄带", "Narrow"}, {"", "宽带", "Wide"}};
constexpr Text_Row Power_List[] = {{"", "低功率", "Low"}, {"", "高功率", "High"}};
}  // namespace

namespace choices {
const Choice_Field Tot{"Combo_TOT", "Label_tot", Opt::Tot, Tot_List};
const Choice_Field Squelch{"Combo_Sql", "Label_sql", Opt::Squelch, Squelch_List};
const Choice_Field Vox{"Combo_VOX_lever", "Label_vox_Lever", Opt::Vox, Vox_List};
const Choice_Field Backlight{"Combo_Lamp", "Label_lamp", Opt::Backlight, Backlight_List};
const Choice_Field Display{"Combo_Mdf", "Label_mdf", Opt::Channel_Display, Display_List};
const Choice_Field Scan{"Combo_Scan", "Label_Scan", Opt::Scan_Mode, Scan_List};
const Choice_Field Ptt_Id{"Combo_Pttid", "Label_Pttid", Opt::Ptt_Id, Ptt_Id_List};
const Choice_Field Pf3{"Combo_pf2", "Label_PF2", Opt::Pf3, Pf3_List};

const Choice_Field Step{"Combo_Step", "Label_Step", Opt::Step, Step_List};
const Choice_Field Shift{"Combo_Sft_d", "Label_Sft_d", Vfo::Shift, Shift_List};
const Choice_Field Bandwidth{"Combo_WN", "Label_WN", Vfo::Wide, Bandwidth_List};
const Choice_Field Power{"Combo_TXP", "Label_TXP", Vfo::Power, Power_List};

// 50 + 50 x i ms, i = 0..89; 50 + 25 x i ms, i = 0..254.
const Choice_Field First_Delay{"Combo_First_delay", "Label_First_Delay", Dtmf::First_Delay, {}, 50, 50, 90};
// Interval and Duration share one run of 255 entries; the last index, 254, shows 50 + 25 x 254 =
// 6400.
const Choice_Field Interval{"Combo_DTMF_SPACE", "Label_Dtmf_Space", Dtmf::Interval, {}, 50, 25, 255};
const Choice_Field Duration{"Combo_DTMF_DELAY", "Label_Dtmf_Delay", Dtmf::Duration, {}, 50, 25, 255};

namespace {
// loadOption reads the fields in each array's order and appends them to Option_View::choices in
// that order.
constexpr const Choice_Field* General[] = {&Tot, &Squelch, &Vox, &Backlight, &Display, &Ptt_Id, &Scan, &Pf3};
constexpr const Choice_Field* Vfo_Group[] = {&Shift, &Power, &Bandwidth, &Step};
constexpr const Choice_Field* Timing[] = {&First_Delay, &Interval, &Duration};
}  // namespace
const std::span<const Choice_Field* const> Option_General{General};
const std::span<const Choice_Field* const> Option_Vfo{Vfo_Group};
const std::span<const Choice_Field* const> Dtmf_Timing{Timing};
}  // namespace choices

namespace checks {
const Check_Field Battery_Save{"Check_Save", Opt::Battery_Save};
const Check_Field Beep{"Check_Beep", Opt::Beep};
// Stop_Code and Manual are inverted, so a ticked box stores 0. prepareWrite clears
// Opt::Stop_Code_Off, so after a write preparation this box loads ticked.
const Check_Field Stop_Code{"Check_Stop_Code", Opt::Stop_Code_Off, true};
const Check_Field Manual{"Check_Manual", Opt::Manual_Off, true};
const Check_Field Leave_Net{"Check_Leave_Net", Opt::Leave_Net};
const Check_Field Dtmf_Side_Tone{"Check_dtmfST", Opt::Dtmf_Side_Tone};
const Check_Field Receive_Enabled{"Check_SC", Opt::Receive_Enabled};

namespace {
// Only these five optional-features boxes are listed, in the order loadOption reads them;
// Dtmf_Side_Tone and Receive_Enabled stay outside the group.
constexpr const Check_Field* Option_List[] = {&Battery_Save, &Beep, &Manual, &Stop_Code, &Leave_Net};
}
const std::span<const Check_Field* const> Option_Checks{Option_List};
}  // namespace checks

// A stored value above last() is replaced by last() and written back. For example, Squelch has ten
// entries, so a stored 12 shows and stores 9. A value in range returns unchanged with no write.
int loadChoice(Memory_Image& img, const Choice_Field& f) {
    int stored = getField(img, f.field);
    if (stored <= f.last()) return stored;
    changeChoice(img, f, f.last());
    return f.last();
}

// Out-of-range picks are clamped to 0..last() rather than refused, so the field never holds an
// index the list cannot show.
void changeChoice(Memory_Image& img, const Choice_Field& f, int index) {
    setField(img, f.field, std::clamp(index, 0, f.last()));
}

// Comparing against inverted acts as an exclusive or: a plain field is ticked when its bits are
// nonzero, an inverted one when they are zero.
bool loadCheck(const Memory_Image& img, const Check_Field& f) { return (getField(img, f.field) != 0) != f.inverted; }

void changeCheck(Memory_Image& img, const Check_Field& f, bool checked) { setField(img, f.field, checked != f.inverted ? 1 : 0); }

}  // namespace rm7b
