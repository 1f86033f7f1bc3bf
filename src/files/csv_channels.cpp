#include "files/csv_channels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "channels/channel_record.h"
#include "channels/channel_rules.h"
#include "image/band.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "image/tones.h"

namespace rm7b {

namespace {

// --- tones ------------------------------------------------------------------

// A decode or encode setting of a channel: off, a CTCSS tone or a DCS code.
// `code` is the stored byte (1..50 CTCSS, 51..156 DCS).
struct Tone {
    enum Kind { Off, Ctcss, Dcs } kind = Off;
    int code = 0;
    bool inverted = false;
    bool operator==(const Tone&) const = default;
};

Tone toneOf(int code, bool inverted) {
    if (code >= 1 && code <= Ctcss_Last) return {Tone::Ctcss, code, false};
    if (code > Ctcss_Last && code <= Dcs_Last) return {Tone::Dcs, code, inverted};
    return {};  // off, or a code beyond the list that no table can show
}

// "88.5" for a CTCSS code, "023" for a DCS code.
std::string ctcssText(int code) { return Trim(toneText(code)); }
std::string dcsText(int code) { return Trim(toneText(code)).substr(1, 3); }

// The CTCSS code of a tone in Hz written as text; 0 when the radio has none such.
int ctcssCode(std::string_view text) {
    std::string t = Trim(text);
    // Compare in tenths of a hertz: "88.5", "88.50" and "088.5" are one tone.
    auto tenths = [](std::string_view s) -> long {
        auto dot = s.find('.');
        std::string whole(s.substr(0, dot)), frac(dot == std::string_view::npos ? "" : s.substr(dot + 1));
        if (whole.empty() || whole.size() > 4 || whole.find_first_not_of("0123456789") != std::string::npos ||
            frac.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        while (frac.size() > 1 && frac.back() == '0') frac.pop_back();
        if (frac.size() > 1) return -1;
        return std::stol(whole) * 10 + (frac.empty() ? 0 : frac[0] - '0');
    };
    long want = tenths(t);
    if (want < 0) return 0;
    for (int i = 1; i <= Ctcss_Last; ++i)
        if (tenths(ctcssText(i)) == want) return i;
    return 0;
}

// The DCS code (51..156) of a code written as its octal digits ("23" or "023").
int dcsCode(std::string_view text) {
    std::string t = Trim(text);
    if (t.empty() || t.size() > 3 || t.find_first_not_of("01234567") != std::string::npos) return 0;
    t.insert(0, 3 - t.size(), '0');
    for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i)
        if (dcsText(i) == t) return i;
    return 0;
}

// --- numbers ------------------------------------------------------------------

// MHz with six decimals: 40002500 -> "400.025000".
std::string mhzText(Freq10 f) {
    std::string frac = std::to_string(f % Per_MHz * 10 + 1'000'000).substr(1);
    return std::to_string(f / Per_MHz) + "." + frac;
}

// A decimal MHz text read whole (blanks around it allowed, nothing else), in
// 10 Hz units; `finer` tells that digits below 10 Hz were dropped. Values of
// 1000 MHz and more read as 1000 MHz: no radio frequency is that high.
std::optional<Freq10> parseMhz(std::string_view text, bool& finer) {
    std::string t = Trim(text);
    auto dot = t.find('.');
    std::string whole = t.substr(0, dot), frac = dot == std::string::npos ? "" : t.substr(dot + 1);
    auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if ((whole.empty() && frac.empty()) || !digits(whole) || !digits(frac) || (dot != std::string::npos && frac.empty()))
        return std::nullopt;
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > 3) return 1000 * Per_MHz;
    finer = frac.size() > 5 && frac.find_first_not_of('0', 5) != std::string::npos;
    frac.resize(5, '0');
    return (whole.empty() ? 0 : std::stoll(whole)) * Per_MHz + std::stoll(frac.substr(0, 5));
}

// --- CSV text -------------------------------------------------------------------

struct Csv_Row {
    int line;  // where the row starts
    std::vector<std::string> cells;
};

// Splits CSV text into rows of cells: commas between cells, double quotes
// around a cell that holds commas, quotes or line ends ("" is one quote).
// Blank lines are skipped. A quote left open is an error.
std::optional<Csv_Note> splitCsv(std::string_view text, std::vector<Csv_Row>& rows) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // spreadsheets put a BOM first
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Csv_Row row{line, {}};
        std::string cell;
        bool quoted = false, rowEnd = false;
        while (!rowEnd) {
            if (i >= text.size()) {
                if (quoted) return Csv_Note{row.line, "", "a quoted cell is not closed"};
                break;
            }
            char c = text[i++];
            if (quoted) {
                if (c == '"' && i < text.size() && text[i] == '"') {
                    cell += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n') ++line;
                    cell += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                row.cells.push_back(std::move(cell));
                cell.clear();
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
                ++line;
                rowEnd = true;
            } else {
                cell += c;
            }
        }
        row.cells.push_back(std::move(cell));
        bool blank = std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& s) { return Trim(s).empty(); });
        if (!blank) rows.push_back(std::move(row));
    }
    return std::nullopt;
}

// --- one channel ----------------------------------------------------------------

struct Channel {
    Freq10 rx = 0;
    Freq10 offset = 0;
    int shift = 0;  // 0 none, 1 plus, 2 minus
    Tone dec, enc;
    bool wide = true, high = true;
    std::string name;
};

std::string exportRow(const Memory_Image& img, int n) {
    Freq10 rx = bcdToFreq10(readBcd(img, n, Chan::Rx));
    int shift = getBits(img, n, Chan::Shift);
    if (shift == 3) shift = 0;  // read as none, as the table does
    Freq10 offset = shift ? bcdToFreq10(readBcd(img, n, Chan::Offset)) : 0;
    Tone enc = toneOf(img(n, Chan::Enc_Code), getBits(img, n, Chan::Enc_Inv));
    Tone dec = toneOf(img(n, Chan::Dec_Code), getBits(img, n, Chan::Dec_Inv));

    std::string mode, rTone = "88.5", cTone = "88.5", dtcs = "023", rxDtcs = "023", cross = "Tone->Tone";
    char pol[2] = {'N', 'N'};
    auto kindWord = [](const Tone& t) { return t.kind == Tone::Off ? "" : t.kind == Tone::Ctcss ? "Tone" : "DTCS"; };
    if (enc.kind == Tone::Off && dec.kind == Tone::Off) {
    } else if (enc.kind == Tone::Ctcss && dec.kind == Tone::Off) {
        mode = "Tone";
        rTone = ctcssText(enc.code);
    } else if (enc.kind == Tone::Ctcss && enc == dec) {
        mode = "TSQL";
        cTone = ctcssText(enc.code);
    } else if (enc.kind == Tone::Dcs && dec.kind == Tone::Dcs && enc.code == dec.code) {
        mode = "DTCS";
        dtcs = rxDtcs = dcsText(enc.code);
        pol[0] = enc.inverted ? 'R' : 'N';
        pol[1] = dec.inverted ? 'R' : 'N';
    } else {
        mode = "Cross";
        cross = std::string(kindWord(enc)) + "->" + kindWord(dec);
        if (enc.kind == Tone::Ctcss) rTone = ctcssText(enc.code);
        if (enc.kind == Tone::Dcs) dtcs = dcsText(enc.code), pol[0] = enc.inverted ? 'R' : 'N';
        if (dec.kind == Tone::Ctcss) cTone = ctcssText(dec.code);
        if (dec.kind == Tone::Dcs) rxDtcs = dcsText(dec.code), pol[1] = dec.inverted ? 'R' : 'N';
    }

    const std::string cells[] = {
        std::to_string(n),
        fillRowTexts(img, n, false)[Col::Name],
        mhzText(rx),
        shift == 1 ? "+" : shift == 2 ? "-" : "",
        mhzText(offset),
        mode, rTone, cTone, dtcs, std::string(pol, 2), rxDtcs, cross,
        getBits(img, n, Chan::Wide) ? "FM" : "NFM",
        rx % 500 == 0 ? "5.00" : "6.25",
        "",
        getBits(img, n, Chan::Power) ? "High" : "Low",
        "", "", "", "", "",
    };
    std::string out;
    for (const auto& c : cells) out += (out.empty() ? "" : ",") + c;
    return out;
}

// Reads the cells of one row. Each reader returns false after setting the error.
class Row_Reader {
public:
    Row_Reader(const std::map<std::string, std::size_t>& columns, const Csv_Row& row, Csv_Import& result)
        : m_columns(columns), m_row(row), m_result(result) {}

    bool cell(const char* field, std::string& out) {
        auto c = m_columns.find(field);
        if (c == m_columns.end() || c->second >= m_row.cells.size()) return fail(field, "the column is missing");
        out = Trim(m_row.cells[c->second]);
        return true;
    }
    bool fail(const std::string& field, std::string text) {
        m_result.error = Csv_Note{m_row.line, field, std::move(text)};
        return false;
    }
    void warn(const std::string& field, std::string text) {
        m_result.warnings.push_back({m_row.line, field, std::move(text)});
    }
    int line() const { return m_row.line; }

    bool location(int& n) {
        std::string t;
        if (!cell("Location", t)) return false;
        bool digits = !t.empty() && t.size() <= 3 && t.find_first_not_of("0123456789") == std::string::npos;
        n = digits ? std::stoi(t) : 0;
        if (n < 1 || n > 128) return fail("Location", "\"" + t + "\" is not a channel number from 1 to 128");
        return true;
    }
    bool mhz(const char* field, Freq10& f) {
        std::string t;
        if (!cell(field, t)) return false;
        bool finer = false;
        auto v = parseMhz(t, finer);
        if (!v) return fail(field, "\"" + t + "\" is not a frequency in MHz");
        if (finer) warn(field, t + " is stored as " + mhzText(*v) + " (the radio keeps 10 Hz steps)");
        f = *v;
        return true;
    }
    bool ctcss(const char* field, Tone& tone) {
        std::string t;
        if (!cell(field, t)) return false;
        int code = ctcssCode(t);
        if (!code) return fail(field, "\"" + t + "\" is not a CTCSS tone of the radio");
        tone = {Tone::Ctcss, code, false};
        return true;
    }
    // A DCS code and the polarity letter at `side` (0 transmit, 1 receive).
    bool dcs(const char* field, int side, Tone& tone) {
        std::string t, pol;
        if (!cell(field, t) || !cell("DtcsPolarity", pol)) return false;
        int code = dcsCode(t);
        if (!code) return fail(field, "\"" + t + "\" is not a DCS code of the radio");
        if (pol.size() != 2 || (pol[0] != 'N' && pol[0] != 'R') || (pol[1] != 'N' && pol[1] != 'R'))
            return fail("DtcsPolarity", "\"" + pol + "\" is not two letters N or R");
        tone = {Tone::Dcs, code, pol[side] == 'R'};
        return true;
    }

private:
    const std::map<std::string, std::size_t>& m_columns;
    const Csv_Row& m_row;
    Csv_Import& m_result;
};

bool readTones(Row_Reader& r, Channel& ch) {
    std::string mode;
    if (!r.cell("Tone", mode)) return false;
    if (mode.empty()) return true;
    if (mode == "Tone") return r.ctcss("rToneFreq", ch.enc);
    if (mode == "TSQL") {
        if (!r.ctcss("cToneFreq", ch.dec)) return false;
        ch.enc = ch.dec;
        return true;
    }
    if (mode == "DTCS") return r.dcs("DtcsCode", 0, ch.enc) && r.dcs("DtcsCode", 1, ch.dec);
    if (mode != "Cross") return r.fail("Tone", "\"" + mode + "\" is not a tone mode (\"\", Tone, TSQL, DTCS, Cross)");
    std::string cross;
    if (!r.cell("CrossMode", cross)) return false;
    auto arrow = cross.find("->");
    std::string tx = cross.substr(0, arrow), rx = arrow == std::string::npos ? "?" : cross.substr(arrow + 2);
    bool known = (tx == "" || tx == "Tone" || tx == "DTCS") && (rx == "" || rx == "Tone" || rx == "DTCS") &&
                 !(tx == "" && rx == "");
    if (!known) return r.fail("CrossMode", "\"" + cross + "\" is not a cross mode of the radio");
    if (tx == "Tone" && !r.ctcss("rToneFreq", ch.enc)) return false;
    if (tx == "DTCS" && !r.dcs("DtcsCode", 0, ch.enc)) return false;
    if (rx == "Tone" && !r.ctcss("cToneFreq", ch.dec)) return false;
    if (rx == "DTCS" && !r.dcs("RxDtcsCode", 1, ch.dec)) return false;
    return true;
}

bool readChannel(Row_Reader& r, Band_Limits band, Channel& ch) {
    Freq10 typed = 0;
    if (!r.mhz("Frequency", typed)) return false;
    ch.rx = snapToRaster(typed);
    if (ch.rx != typed)
        r.warn("Frequency", mhzText(typed) + " is stored as " + mhzText(ch.rx) + " (5 or 6.25 kHz steps)");

    std::string duplex;
    if (!r.cell("Duplex", duplex)) return false;
    Freq10 offset = 0;
    if (!r.mhz("Offset", offset)) return false;
    if (duplex == "+" || duplex == "-") {
        ch.shift = duplex == "+" ? 1 : 2;
        ch.offset = offset;
    } else if (duplex == "split") {  // Offset holds the transmit frequency
        ch.shift = offset > ch.rx ? 1 : offset < ch.rx ? 2 : 0;
        ch.offset = offset > ch.rx ? offset - ch.rx : ch.rx - offset;
    } else if (!duplex.empty()) {
        return r.fail("Duplex", "\"" + duplex + "\" is not a duplex of the radio (\"\", +, -, split)");
    }

    // The working range as the write checks it: whole MHz, both limits included.
    auto inRange = [&](Freq10 f) { return f >= 0 && f / Per_MHz >= band.low && f / Per_MHz <= band.high; };
    std::string range = " is outside the working range " + std::to_string(band.low) + " to " +
                        std::to_string(band.high) + " MHz";
    if (!inRange(ch.rx)) return r.fail("Frequency", "receive frequency " + mhzText(ch.rx) + range);
    Freq10 tx = ch.shift == 1 ? ch.rx + ch.offset : ch.shift == 2 ? ch.rx - ch.offset : ch.rx;
    if (!inRange(tx)) return r.fail("Offset", "transmit frequency " + mhzText(std::max<Freq10>(tx, 0)) + range);

    if (!readTones(r, ch)) return false;

    std::string mode, power;
    if (!r.cell("Mode", mode)) return false;
    if (mode != "FM" && mode != "NFM") return r.fail("Mode", "\"" + mode + "\" is not FM or NFM");
    ch.wide = mode == "FM";
    if (!r.cell("Power", power)) return false;
    if (power != "High" && power != "Low") return r.fail("Power", "\"" + power + "\" is not High or Low");
    ch.high = power == "High";
    return r.cell("Name", ch.name);
}

// Writes a channel into record n. Flag bit 2, which no editor gives a
// meaning, is kept from a channel that was there.
void store(Memory_Image& img, int n, const Channel& ch) {
    int bit2 = !channelUsed(img, n) ? 0 : img(n, Chan::Flags) & 0x04;
    img.record(n).fill(Erased);
    writeBcd(img, n, Chan::Rx, freq10ToBcd(ch.rx));
    writeBcd(img, n, Chan::Offset, freq10ToBcd(ch.shift ? ch.offset : 0));
    New_Chann(img, n);
    img(n, Chan::Flags) = static_cast<std::uint8_t>(bit2);
    img(n, Chan::Dec_Code) = static_cast<std::uint8_t>(ch.dec.code);
    img(n, Chan::Enc_Code) = static_cast<std::uint8_t>(ch.enc.code);
    setBits(img, n, Chan::Dec_Inv, ch.dec.inverted);
    setBits(img, n, Chan::Enc_Inv, ch.enc.inverted);
    setBits(img, n, Chan::Power, ch.high);
    setBits(img, n, Chan::Wide, ch.wide);
    setBits(img, n, Chan::Shift, ch.shift);
    Commit_Name(img, n, ch.name);
}

}  // namespace

std::string exportCsv(const Memory_Image& img, std::vector<Csv_Note>* notes) {
    std::string out = std::string(Csv_Header) + "\r\n";
    int line = 1;
    for (int n = 1; n <= Channel_Count; ++n) {
        if (!channelUsed(img, n)) continue;
        out += exportRow(img, n) + "\r\n";
        ++line;
        for (auto [byte, what] : {std::pair{Chan::Dec_Code, "decode"}, std::pair{Chan::Enc_Code, "encode"}})
            if (notes && img(n, byte) > Dcs_Last)
                notes->push_back({line, "Tone", "channel " + std::to_string(n) + ": the " + what + " code " +
                                                    std::to_string(img(n, byte)) + " is no tone; written as none"});
    }
    return out;
}

std::string describe(const Csv_Note& note) {
    std::string where = "line " + std::to_string(note.line);
    if (!note.field.empty()) where += ", " + note.field;
    return where + ": " + note.text;
}

Csv_Import importCsv(std::string_view csv, Memory_Image& img) {
    Csv_Import result;
    std::vector<Csv_Row> rows;
    if (auto e = splitCsv(csv, rows)) {
        result.error = e;
        return result;
    }
    if (rows.empty()) {
        result.error = Csv_Note{1, "", "there is no header line"};
        return result;
    }
    std::map<std::string, std::size_t> columns;
    for (std::size_t i = 0; i < rows[0].cells.size(); ++i) columns.emplace(Trim(rows[0].cells[i]), i);
    for (const char* needed : {"Location", "Frequency"})
        if (!columns.count(needed)) {
            result.error = Csv_Note{rows[0].line, needed, "the header has no such column"};
            return result;
        }

    Memory_Image next = img;
    Band_Limits band = decodeBand(img);
    std::map<int, int> seen;  // channel -> line
    for (std::size_t i = 1; i < rows.size(); ++i) {
        Row_Reader r(columns, rows[i], result);
        int n = 0;
        Channel ch;
        if (!r.location(n) || !readChannel(r, band, ch)) return {result.error, {}, 0};
        if (auto s = seen.find(n); s != seen.end()) {
            r.fail("Location", "channel " + std::to_string(n) + " is already given on line " + std::to_string(s->second));
            return {result.error, {}, 0};
        }
        seen[n] = r.line();
        store(next, n, ch);
        std::string stored = fillRowTexts(next, n, false)[Col::Name];
        if (stored != Trim(ch.name)) r.warn("Name", "\"" + Trim(ch.name) + "\" is stored as \"" + stored + "\"");
    }
    img = next;
    result.channels = static_cast<int>(seen.size());
    return result;
}

}  // namespace rm7b
