#pragma once
// The settings that are "a zero-based choice index in these bits of this
// cell", and the ones that are a single check-box bit, as tables. One load
// rule and one change rule serve every row; the windows only name the row.

#include <span>
#include <string>
#include <string_view>

#include "image/mem_data.h"
#include "image/record_map.h"
#include "image/texts.h"

namespace rm7b {

// A choice list: either fixed texts in both languages, or a run of numbers
// first, first + step, ... (the DTMF timings in milliseconds).
struct Choice_Field {
    std::string_view control;  // objectName of the drop-down list
    std::string_view label;    // objectName of its label
    Field field;               // where the index is stored
    std::span<const Text_Row> texts;
    int first = 0, step = 0, numbers = 0;

    int count() const { return texts.empty() ? numbers : static_cast<int>(texts.size()); }
    int last() const { return count() - 1; }
    std::string text(int index, bool chinese) const;
};

// One bit shown as a check box; an inverted bit is 0 when the box is ticked.
struct Check_Field {
    std::string_view control;
    Field field;
    bool inverted = false;
};

namespace choices {
extern const Choice_Field Tot, Squelch, Vox, Backlight, Display, Scan, Ptt_Id, Pf3;  // frm_option, general
extern const Choice_Field Step, Shift, Bandwidth, Power;                              // frm_option, VFO group
extern const Choice_Field First_Delay, Interval, Duration;                           // frm_dtmf
// The plain choice fields of each window, in load order.
extern const std::span<const Choice_Field* const> Option_General;
extern const std::span<const Choice_Field* const> Option_Vfo;
extern const std::span<const Choice_Field* const> Dtmf_Timing;
}  // namespace choices

namespace checks {
extern const Check_Field Battery_Save, Beep, Stop_Code, Manual, Leave_Net;  // frm_option
extern const Check_Field Dtmf_Side_Tone;                                   // frm_dtmf
extern const Check_Field Receive_Enabled;                                  // Form_type
extern const std::span<const Check_Field* const> Option_Checks;
}  // namespace checks

// The index to show for the stored value. A stored index beyond the list
// shows the last choice and stores it, so the image then holds what is shown;
// an index in range changes nothing.
int loadChoice(Memory_Image& img, const Choice_Field& f);
// The user picked `index`: only the field's bits change.
void changeChoice(Memory_Image& img, const Choice_Field& f, int index);

bool loadCheck(const Memory_Image& img, const Check_Field& f);
void changeCheck(Memory_Image& img, const Check_Field& f, bool checked);

}  // namespace rm7b
