/*
 * Converts between the FM preset bytes of record 253 and the grid's cell texts. Stored steps
 * become text through Broadcast_Text, typed text is completed or refused by commitFmEditor and
 * fmEditorChanged, and fmStoreValue turns a cell back into a step byte.
 */
#include "settings/fm_rules.h"

#include <algorithm>

#include "image/numbers.h"
#include "image/record_map.h"
#include "settings/settings_texts.h"

namespace rm7b {

// Works in whole tenths, with no floating point: step 13 gives 883 tenths, shown as "88.3".
std::string Broadcast_Text(int step) {
    int tenths = 870 + step;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

namespace {
constexpr double Fm_Low = 87.0, Fm_High = 108.0;
constexpr Freq10 Fm_Low10 = 87 * Per_MHz;
constexpr Freq10 Tenth = Per_MHz / 10;

std::size_t charCount(std::string_view t) {
    // Counts UTF-8 code points by skipping continuation bytes, so the length limits count
    // characters, not bytes.
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
bool inBand(double v) { return v >= Fm_Low && v <= Fm_High; }
}  // namespace

std::string fmCellText(std::uint8_t value) { return value > Fm_Step_Last ? std::string() : Broadcast_Text(value); }

Fm_Commit commitFmEditor(std::string_view editorText) {
    if (!inBand(parseNumber(editorText))) {
        if (Trim(editorText).empty()) return {"", {}};
        return {"87", {&settings_texts::Fm_Over}};
    }
    std::string t(editorText);
    std::size_t n = charCount(t);
    if (n == 2 || n == 3) {
        // "88" -> "88.0"; a text that already ends in a point only gets its zero.
        if (t.find('.') == std::string::npos) t += ".0";
        else if (t.back() == '.') t += "0";
    }
    return {t, {}};
}

Message fmEditorChanged(std::string_view editorText) {
    return charCount(editorText) > Fm_Editor_Max ? Message{&settings_texts::Fm_Over} : Message{};
}

std::uint8_t fmStoreValue(std::string_view cellText) {
    std::string t = Trim(cellText);
    if (t.empty() || !inBand(parseNumber(t))) return Erased;
    // Tenths from the decimal text itself, so "88.1" is 11 and never 10.
    Freq10 f = parseFreq10(t);
    // Integer division drops any part below a tenth, and the clamp keeps the result within 0..210,
    // so 108.0 stores the last step.
    return static_cast<std::uint8_t>(std::clamp<Freq10>((f - Fm_Low10) / Tenth, 0, Fm_Step_Last));
}

void storeFmPreset(Memory_Image& img, int preset, std::string_view cellText) {
    img(Rec::Fm_Presets, preset) = fmStoreValue(cellText);
}

}  // namespace rm7b
