/*
 * Turns channel records into the eight cell texts of the table, and stores each kind of cell edit
 * back into the record. Commit_RX and Commit_TX check an entry against the band in Working_State
 * and write RX into bytes 0..3. They write the transmit frequency into the offset bytes, and
 * shiftStep then turns that into an offset and a shift direction. Drop-down cells are mapped
 * between cell text, list position and stored bits. editorFor, enterTarget and keyAccepted decide
 * which editor opens, where Enter leads and how much may be typed, and every commit ends with the
 * row redrawn from the record.
 */
#include "channels/channel_rules.h"

#include <algorithm>

#include "channels/channel_record.h"
#include "channels/channel_texts.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "image/tones.h"

namespace rm7b {

namespace {

// The tone cell of a stored code and its inversion bit: off, CTCSS, DCS
// normal or inverted. A code beyond the DCS codes has no list entry.
std::string toneCell(int code, bool inverted, bool chinese) {
    // Code 0 is off, 1..Ctcss_Last are CTCSS and the codes up to Dcs_Last are DCS. An inverted DCS
    // code is shown as the list entry Dcs_Inverted_Offset further on, which is the mapping
    // storeSelection reverses.
    if (code == 0) return std::string(Tone_Off.pick(chinese));
    if (code <= Ctcss_Last) return toneText(code);
    if (code <= Dcs_Last) return toneText(inverted ? code + Dcs_Inverted_Offset : code);
    return {};
}

// Transmit frequency in 10 Hz units: RX, RX + offset or RX - offset; shift 3 reads as none.
Freq10 txOf(const Memory_Image& img, int n) {
    Freq10 rx = bcdToFreq10(readBcd(img, n, Chan::Rx));
    int shift = getBits(img, n, Chan::Shift);
    if (shift != 1 && shift != 2) return rx;
    Freq10 off = bcdToFreq10(readBcd(img, n, Chan::Offset));
    // Worked in 10 Hz units: RX 439.5 MHz with an offset of 7.6 MHz gives 446.1 with shift 1 and
    // 431.9 with shift 2.
    return shift == 1 ? rx + off : rx - off;
}

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t utf8Length(unsigned char lead) {
    // Lead bytes from 0xF0 start four-byte sequences, from 0xE0 three and from 0xC0 two. ASCII and
    // continuation bytes count as one, so the scan always moves forward.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Characters (not bytes) of a UTF-8 text.
std::size_t charCount(std::string_view text) {
    std::size_t n = 0;
    // The scan steps by each lead byte's length, so "ab€" counts 3. A sequence cut short at the
    // end still counts once, because the loop ends once `at` passes the size.
    for (std::size_t at = 0; at < text.size(); at += utf8Length(static_cast<unsigned char>(text[at]))) ++n;
    return n;
}

}  // namespace

Row_Texts fillRowTexts(const Memory_Image& img, int n, bool chinese) {
    Row_Texts row;
    // The number column is always filled. An empty record returns here with all other cells empty,
    // and the editors and Enter rules test for that.
    row[Col::Number] = std::to_string(n);
    if (!channelUsed(img, n)) return row;

    row[Col::Rx] = Bcd_To_Freq(readBcd(img, n, Chan::Rx));
    // TX is not stored as such: it is derived from RX, offset and shift, then padded to nine
    // characters like RX.
    row[Col::Tx] = padFreqText(freq10Text(txOf(img, n)), 9);
    row[Col::Dec] = toneCell(img(n, Chan::Dec_Code), getBits(img, n, Chan::Dec_Inv), chinese);
    row[Col::Enc] = toneCell(img(n, Chan::Enc_Code), getBits(img, n, Chan::Enc_Inv), chinese);
    // A set power bit draws High and a set width bit draws Wide; storeSelection writes them the
    // same way.
    const auto& power = getBits(img, n, Chan::Power) ? chann_texts::Power_High : chann_texts::Power_Low;
    row[Col::Power] = power.pick(chinese);
    const auto& width = getBits(img, n, Chan::Wide) ? chann_texts::Wide : chann_texts::Narrow;
    row[Col::Wide] = width.pick(chinese);
    // The name is drawn only while the Has_Name bit is set. Each of the Name_Len codes adds its
    // character, and erased bytes add nothing.
    if (getBits(img, n, Chan::Has_Name))
        for (int i = 0; i < Chan::Name_Len; ++i) row[Col::Name] += Code_To_Char(img(n, Chan::Name + i));
    return row;
}

Row_Texts Fill_Row(Memory_Image& img, int n, bool chinese) {
    // A record judged unused is fully erased before drawing, so stray bytes in its other fields
    // cannot survive into a later write.
    if (!channelUsed(img, n)) Del_Chann(img, n);
    return fillRowTexts(img, n, chinese);
}

void Del_Chann(Memory_Image& img, int n) { img.record(n).fill(Erased); }

void New_Chann(Memory_Image& img, int n) {
    // Only bytes 8..15 are written; the frequency bytes are left for the caller.
    img(n, Chan::Dec_Code) = 0;
    img(n, Chan::Enc_Code) = 0;
    img(n, Chan::Flags) = Chan::Default_Flags;
    for (int i = 0; i < Chan::Name_Len; ++i) img(n, Chan::Name + i) = Erased;
}

void Commit_Name(Memory_Image& img, int n, std::string_view text) {
    std::string name = Trim(text);
    // All name bytes are erased first, so a shorter name leaves no codes of an older, longer one
    // behind.
    for (int i = 0; i < Chan::Name_Len; ++i) img(n, Chan::Name + i) = Erased;
    // One code per character, not per byte: a character outside the name set
    // (in UTF-8 possibly several bytes) becomes one blank.
    std::size_t at = 0;
    // At most Name_Len codes are stored: "ab€de7" stores A, B, blank, D, E, and the "7" is
    // dropped.
    for (int i = 0; i < Chan::Name_Len && at < name.size(); ++i) {
        std::size_t len = utf8Length(static_cast<unsigned char>(name[at]));
        img(n, Chan::Name + i) = Char_To_Code(std::string_view(name).substr(at, len));
        at += len;
    }
    // The bit follows the trimmed text, so an entry of only blanks removes the name.
    setBits(img, n, Chan::Has_Name, name.empty() ? 0 : 1);
}

void clearChannels(Memory_Image& img) {
    // The name area records are erased first, then each channel record 1..128.
    for (int r = Rec::Name_Area_First; r <= Rec::Name_Area_Last; ++r) img.record(r).fill(Erased);
    for (int n = 1; n <= Channel_Count; ++n) Del_Chann(img, n);
}

// --- frequency cells ------------------------------------------------------

bool isBlank(std::string_view text) { return Trim(text).empty(); }

bool inBandText(std::string_view text, int bandLow, int bandHigh) {
    Freq10 f = parseFreq10(text);
    // The band limits are whole MHz, scaled to 10 Hz units. With a band of 400..480, "479.99" is
    // in band and "480" is not.
    return f >= bandLow * Per_MHz && f < bandHigh * Per_MHz;
}

std::string completeFreqText(std::string_view text) { return padFreqText(Trim(text), 9); }

std::string bandResetText(int bandLow) { return padFreqText(trimmedNumberText(bandLow), 9); }

void shiftStep(Memory_Image& img, int n) {
    Freq10 rx = bcdToFreq10(readBcd(img, n, Chan::Rx));
    Freq10 tx = bcdToFreq10(readBcd(img, n, Chan::Offset));
    // When the stored transmit frequency equals RX, the channel becomes simplex with a zero
    // offset. Otherwise the direction comes from the sign: RX 439.5 with TX 431.9 gives shift 2
    // and a stored offset of 7.6.
    if (tx == rx) {
        writeBcd(img, n, Chan::Offset, {0, 0, 0, 0});
        setBits(img, n, Chan::Shift, 0);
    } else {
        setBits(img, n, Chan::Shift, tx > rx ? 1 : 2);
        // The offset is stored as the positive difference, and the direction is carried only by
        // the shift bits.
        Store_Freq(freq10Text(tx > rx ? tx - rx : rx - tx), img, n, Chan::Offset);
    }
}

namespace {

// The entry a frequency commit stores: the completed text when in band, else
// the lower band limit with the column's warning.
std::string acceptedText(const Working_State& st, std::string_view text, const Text_Row& warning,
                         Commit_Result& r) {
    // For an out-of-band entry, the result carries the warning and the reset text for the text
    // box, and that same reset text is returned to be stored, so the lower band limit ends up in
    // the record.
    if (inBandText(text, st.Band_Low, st.Band_High)) return completeFreqText(text);
    r.message = {&warning, Title::Prompt};
    r.editor = bandResetText(st.Band_Low);
    return r.editor;
}

}  // namespace

Commit_Result Commit_RX(Working_State& st, int n, std::string_view text) {
    Memory_Image& img = st.Mem_Data;
    // The text box keeps the entry as typed unless a warning replaces it, and no message is set
    // yet.
    Commit_Result r{{}, std::string(text), {}};
    if (isBlank(text)) {
        Del_Chann(img, n);
    } else {
        // A used channel keeps the transmit frequency it shows.
        const std::string shownTx = fillRowTexts(img, n, st.Lang_Chinese)[Col::Tx];
        const bool fresh = !channelUsed(img, n);
        Store_Freq(acceptedText(st, text, chann_texts::Rx_Out_Of_Band, r), img, n, Chan::Rx);
        // A new channel gets a zero offset and the fresh-channel defaults, so it transmits on its
        // receive frequency.
        if (fresh) {
            writeBcd(img, n, Chan::Offset, {0, 0, 0, 0});
            New_Chann(img, n);
        } else {
            // The offset bytes briefly hold the old transmit frequency, and shiftStep recomputes
            // them against the new RX. With TX 431.9 kept and a new RX of 440, the result is
            // offset 8.1 with shift 2.
            Store_Freq(shownTx, img, n, Chan::Offset);
            shiftStep(img, n);
        }
    }
    r.row = Fill_Row(img, n, st.Lang_Chinese);
    return r;
}

Commit_Result Commit_TX(Working_State& st, int n, std::string_view text) {
    Memory_Image& img = st.Mem_Data;
    Commit_Result r{{}, std::string(text), {}};
    // On an empty channel a blank TX entry is taken silently. Any other entry is refused and the
    // text box is cleared.
    if (!channelUsed(img, n)) {
        if (!isBlank(text)) {
            r.message = {&chann_texts::Rx_First, Title::Prompt};
            r.editor.clear();
        }
    } else if (isBlank(text)) {
        // A blank TX entry on a used channel makes it simplex.
        writeBcd(img, n, Chan::Offset, {0, 0, 0, 0});
        setBits(img, n, Chan::Shift, 0);
    } else {
        // An offset entry is first resolved to an absolute frequency, so the band check applies to
        // the frequency actually transmitted.
        const std::string tx = txEntryText(img, n, text);
        const std::string stored = acceptedText(st, tx, chann_texts::Tx_Out_Of_Band, r);
        // An offset entry leaves the frequency it stands for in the text box.
        if (!r.message && tx != text) r.editor = stored;
        Store_Freq(stored, img, n, Chan::Offset);
        shiftStep(img, n);
    }
    r.row = Fill_Row(img, n, st.Lang_Chinese);
    return r;
}

std::string txEntryText(const Memory_Image& img, int n, std::string_view text) {
    const std::string t = Trim(text);
    // An entry without a leading sign is returned exactly as given, blanks included.
    if (t.empty() || (t[0] != '+' && t[0] != '-')) return std::string(text);
    const Freq10 rx = bcdToFreq10(readBcd(img, n, Chan::Rx));
    // Only the part after the sign is parsed as the offset in MHz.
    const Freq10 offset = parseFreq10(std::string_view(t).substr(1));
    const Freq10 tx = t[0] == '+' ? rx + offset : rx - offset;
    // Below zero no frequency is meant: "0" fails every range check.
    return tx < 0 ? std::string("0") : freq10Text(tx);
}

// --- drop-down cells ------------------------------------------------------

std::vector<std::string> dropDownItems(int col, bool chinese) {
    using namespace chann_texts;
    switch (col) {
    case Col::Dec:
    // Both tone columns share one list of choices.
    case Col::Enc: return toneChoices(chinese);
    case Col::Power: return {std::string(Power_Low.pick(chinese)), std::string(Power_High.pick(chinese))};
    case Col::Wide: return {std::string(Narrow.pick(chinese)), std::string(Wide.pick(chinese))};
    default: return {};
    }
}

int dropDownPosition(int col, std::string_view cellText, bool chinese) {
    const auto items = dropDownItems(col, chinese);
    const std::string t = Trim(cellText);
    // The cell text is trimmed before comparing, so blanks around it do not prevent a match; with
    // no match the result is -1.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == t) return static_cast<int>(i);
    return -1;
}

void storeSelection(Memory_Image& img, int n, int col, int p) {
    // The position is clamped into the tone range. For power and width, any position above 0 means
    // high or wide.
    p = std::clamp(p, 0, Tone_Last);
    auto storeTone = [&](int byte, Bits inverted) {
        // Positions beyond Dcs_Last are inverted DCS: the stored code is moved back by
        // Dcs_Inverted_Offset and the inversion bit is set. This is the reverse of toneCell.
        img(n, byte) = static_cast<std::uint8_t>(p > Dcs_Last ? p - Dcs_Inverted_Offset : p);
        setBits(img, n, inverted, p > Dcs_Last ? 1 : 0);
    };
    switch (col) {
    case Col::Dec: storeTone(Chan::Dec_Code, Chan::Dec_Inv); break;
    case Col::Enc: storeTone(Chan::Enc_Code, Chan::Enc_Inv); break;
    case Col::Power: setBits(img, n, Chan::Power, p > 0 ? 1 : 0); break;
    case Col::Wide: setBits(img, n, Chan::Wide, p > 0 ? 1 : 0); break;
    default: break;
    }
}

// --- editors and movement -------------------------------------------------

Editor editorFor(int col, const Row_Texts& row) {
    // The row is judged by its drawn texts, not the record, so the choice follows what the table
    // currently shows.
    const bool hasRx = !isBlank(row[Col::Rx]);
    switch (col) {
    case Col::Rx:
    case Col::Tx: return Editor::Text;
    case Col::Name: return hasRx ? Editor::Text : Editor::None;
    case Col::Dec:
    case Col::Power:
    case Col::Wide: return hasRx ? Editor::Drop_Down : Editor::None;
    // The encode tone needs both an RX and a TX text.
    case Col::Enc: return hasRx && !isBlank(row[Col::Tx]) ? Editor::Drop_Down : Editor::None;
    default: return Editor::None;
    }
}

Cell enterTarget(int row, int col, const Row_Texts& texts) {
    // The next row is clamped to 128, so Enter in the last row's name stays in row 128 at its RX
    // cell.
    const Cell nextRow{std::min(row + 1, Channel_Count), Col::Rx};
    switch (col) {
    case Col::Rx: return {row, Col::Tx};
    // When RX and TX are both blank, for example after a TX entry was refused on an empty channel,
    // Enter moves to the next row.
    case Col::Tx: return isBlank(texts[Col::Rx]) && isBlank(texts[Col::Tx]) ? nextRow : Cell{row, Col::Dec};
    // With no TX text, Enter skips the encode tone, which editorFor would refuse, and goes to
    // power.
    case Col::Dec: return {row, texts[Col::Tx].empty() ? Col::Power : Col::Enc};
    case Col::Enc:
    case Col::Power:
    // Encode goes to power, power to width, and width to name.
    case Col::Wide: return {row, col + 1};
    case Col::Name: return nextRow;
    default: return {row, col};
    }
}

namespace {
// A name is limited to Name_Len characters and a frequency to 10.
std::size_t textLimit(int col) { return col == Col::Name ? Chan::Name_Len : 10; }
}  // namespace

bool keyAccepted(int col, std::string_view text, Key key) {
    if (key == Key::Backspace) return true;
    const std::size_t len = charCount(Trim(text));
    // Every column refuses further keys at ten characters, Enter included. A name refuses typed
    // characters once it holds Name_Len, but it still takes Enter.
    if (len >= 10) return false;
    return !(col == Col::Name && len >= textLimit(col) && key != Key::Enter);
}

std::string limitText(int col, std::string_view text) {
    std::string t = Trim(text);
    // A text within the limit is returned untouched, blanks included. Otherwise the trimmed text
    // is cut after the limit's last whole UTF-8 character.
    if (charCount(t) <= textLimit(col)) return std::string(text);
    std::size_t at = 0;
    for (std::size_t i = 0; i < textLimit(col); ++i) at += utf8Length(static_cast<unsigned char>(t[at]));
    return t.substr(0, at);
}

// --- window texts -----------------------------------------------------------

std::string captionText(int curChann, bool chinese) {
    // numberText supplies the blank before the number that the caption's two-blank spacing relies
    // on.
    return std::string(chann_texts::Caption_Prefix.pick(chinese)) + numberText(curChann) +
           std::string(chann_texts::Caption_Suffix);
}

}  // namespace rm7b
