#pragma once
// Load-from-image of the optional features window: every field, in the
// window's load order, with the few stores loading makes (clamped choices
// written back, the DTMF code closed up, the offset rule).

#include <string>
#include <utility>
#include <vector>

#include "settings/choice_fields.h"
#include "settings/option_rules.h"
#include "settings/vfo_rules.h"

namespace rm7b {

struct Option_View {
    int lower = 0, upper = 0;  // the range in force, whole MHz
    std::vector<std::pair<const Choice_Field*, int>> choices;
    std::vector<std::pair<const Check_Field*, bool>> checks;
    std::string dtmfCode;
    Mode_View mode{};
    Priority_View priority;
    std::string rxText, offsetText, txText;
    Offset_Result offset;  // the offset rule as run by loading
    Tone_View decode{}, encode{};

    int choice(const Choice_Field& f) const;
    bool check(const Check_Field& f) const;
};

Option_View loadOption(Working_State& st);

}  // namespace rm7b
