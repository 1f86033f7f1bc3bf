#include "files/csv_channels.h"

#include "image/band.h"
#include "image/tones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <tuple>

#include "channels/channel_rules.h"
#include "files/csv_texts.h"
#include "image/record_map.h"

namespace rm7b {

namespace texts = csv_texts;

namespace {

// --- words ------------------------------------------------------------------

char upperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), upperChar);
    return out;
}

bool allDigits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

// --- numbers ------------------------------------------------------------------

// MHz with six decimals: 40002500 -> "400.025000".
std::string mhzText(Freq10 f) {
    std::string frac = std::to_string(f % Per_MHz * 10 + 1'000'000).substr(1);
    return std::to_string(f / Per_MHz) + "." + frac;
}

// A plain decimal number: digits, at most one point, at least one digit, no
// sign and nothing else ("88.5", "067", ".5", "5.").
struct Decimal {
    std::string whole;  // without leading zeros
    std::string frac;   // without trailing zeros
};

std::optional<Decimal> parseDecimal(std::string_view t) {
    auto dot = t.find('.');
    std::string_view whole = t.substr(0, dot), frac = dot == std::string_view::npos ? "" : t.substr(dot + 1);
    if ((whole.empty() && frac.empty()) || !allDigits(whole) || !allDigits(frac)) return std::nullopt;
    Decimal d{std::string(whole), std::string(frac)};
    d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
    while (!d.frac.empty() && d.frac.back() == '0') d.frac.pop_back();
    return d;
}

// A decimal MHz text in 10 Hz units; `finer` tells that digits below 10 Hz
// were dropped. Values of 1000 MHz and more read as 1000 MHz: no radio
// frequency is that high.
std::optional<Freq10> parseMhz(std::string_view text, bool& finer) {
    auto d = parseDecimal(text);
    if (!d) return std::nullopt;
    if (d->whole.size() > 3) return 1000 * Per_MHz;
    finer = d->frac.size() > 5;
    std::string frac = d->frac;
    frac.resize(5, '0');
    return (d->whole.empty() ? 0 : std::stoll(d->whole)) * Per_MHz + std::stoll(frac);
}

// A whole number with an optional minus sign; values beyond six digits read
// as +-999999 (no channel is numbered that high).
std::optional<long> parseWhole(std::string_view t) {
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.remove_prefix(1);
    if (t.empty() || !allDigits(t)) return std::nullopt;
    auto first = std::min(t.find_first_not_of('0'), t.size());
    t.remove_prefix(first);
    long v = t.empty() ? 0 : t.size() > 6 ? 999999 : std::stol(std::string(t));
    return negative ? -v : v;
}

// A Power cell: "High"/"Low"/"H"/"L" in any case, or watts ("5W", "5.0W",
// "0.5 W", "5"). Watts go to the nearer level on a log scale between low
// 1 W and high 5 W: high from sqrt(5) = 2.236 W up, that is w * w >= 5.
std::optional<bool> parsePowerHigh(std::string_view text) {
    std::string t = upper(Trim(text));
    if (t == "HIGH" || t == "H") return true;
    if (t == "LOW" || t == "L") return false;
    if (!t.empty() && t.back() == 'W') t = Trim(std::string_view(t).substr(0, t.size() - 1));
    auto d = parseDecimal(t);
    if (!d) return std::nullopt;
    if (d->whole.size() > 6) return true;
    std::string s = (d->whole.empty() ? "0" : d->whole) + "." + (d->frac.empty() ? "0" : d->frac);
    double w = 0;
    std::from_chars(s.data(), s.data() + s.size(), w);  // "." whatever the locale
    return w * w >= 5.0;
}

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

// The radio's CTCSS tones in tenths of a hertz, by code (index 0 unused).
const std::array<long, Ctcss_Last + 1>& ctcssTenths() {
    static const auto table = [] {
        std::array<long, Ctcss_Last + 1> t{};
        for (int i = 1; i <= Ctcss_Last; ++i) {
            auto d = parseDecimal(ctcssText(i));
            t[i] = std::stol(d->whole) * 10 + (d->frac.empty() ? 0 : d->frac[0] - '0');
        }
        return t;
    }();
    return table;
}

// The CTCSS code of a tone; 0 when the radio has none such.
int ctcssCode(const Decimal& d) {
    if (d.frac.size() > 1 || d.whole.size() > 4) return 0;
    long want = (d.whole.empty() ? 0 : std::stol(d.whole)) * 10 + (d.frac.empty() ? 0 : d.frac[0] - '0');
    const auto& table = ctcssTenths();
    for (int i = 1; i <= Ctcss_Last; ++i)
        if (table[i] == want) return i;
    return 0;
}

// The DCS code (51..156) of a code written as its digits ("23" or "023");
// 0 when the radio has none such.
int dcsCode(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 3) return 0;
    std::string t(digits);
    t.insert(0, 3 - t.size(), '0');
    static const auto table = [] {
        std::array<std::string, Dcs_Last + 1> d;
        for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i) d[i] = dcsText(i);
        return d;
    }();
    for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i)
        if (table[i] == t) return i;
    return 0;
}

// --- CSV text -------------------------------------------------------------------

struct Csv_Row {
    int line;  // where the row starts
    std::vector<std::string> cells;
};

// Splits CSV text into rows of cells: `separator` (a comma, or a tab for
// text from spreadsheets) between cells, double quotes around a cell that
// holds separators, quotes or line ends ("" is one quote). Blank lines and
// lines whose first character other than a blank is "#" are skipped. A quote
// left open is an error.
std::optional<Csv_Note> splitCsv(std::string_view text, std::vector<Csv_Row>& rows, char separator = ',') {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // spreadsheets put a BOM first
    int line = 1;
    std::size_t i = 0;
    auto lineEnd = [&] {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };
    while (i < text.size()) {
        // A tab before "#" is an empty first cell when tabs separate the cells.
        std::size_t lead = text.find_first_not_of(separator == '\t' ? " " : " \t", i);
        if (lead != std::string_view::npos && text[lead] == '#') {
            i = text.find_first_of("\r\n", lead);
            if (i == std::string_view::npos) break;
            lineEnd();
            continue;
        }
        Csv_Row row{line, {}};
        std::string cell;
        bool quoted = false;
        while (i < text.size()) {
            char c = text[i];
            if (quoted) {
                ++i;
                if (c == '"' && i < text.size() && text[i] == '"') {
                    cell += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n'))) ++line;
                    cell += c;
                }
            } else if (c == '"') {
                quoted = true;
                ++i;
            } else if (c == separator) {
                row.cells.push_back(std::move(cell));
                cell.clear();
                ++i;
            } else if (c == '\n' || c == '\r') {
                lineEnd();
                break;
            } else {
                cell += c;
                ++i;
            }
        }
        if (quoted) return Csv_Note{row.line, "", &texts::Quote_Open, {}};
        row.cells.push_back(std::move(cell));
        bool blank = std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& s) { return Trim(s).empty(); });
        if (!blank) rows.push_back(std::move(row));
    }
    return std::nullopt;
}

// The columns import reads, and those it knows and leaves aside.
constexpr std::string_view Read_Columns[] = {"Location", "Name",         "Frequency",  "Duplex",    "Offset",
                                             "Tone",     "rToneFreq",    "cToneFreq",  "DtcsCode",  "DtcsPolarity",
                                             "RxDtcsCode", "CrossMode", "Mode",       "Power"};
constexpr std::string_view Ignored_Columns[] = {"TStep", "Skip", "Comment", "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};

// --- one channel ----------------------------------------------------------------

struct Channel {
    Freq10 rx = 0;
    Freq10 offset = 0;
    int shift = 0;  // 0 none, 1 plus, 2 minus
    Tone dec, enc;
    bool wide = true, high = true;
    std::string name;
};

std::string exportRow(const Memory_Image& img, int n, char separator = ',') {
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
        // Watts, as the other tools read power: the radio's levels are nominally 5 W and 1 W.
        getBits(img, n, Chan::Power) ? "5.0W" : "1.0W",
        "", "", "", "", "",
    };
    std::string out;
    for (const auto& c : cells) out += (out.empty() ? "" : std::string(1, separator)) + c;
    return out;
}

// Writes a channel into record n, which must be empty first.
void store(Memory_Image& img, int n, const Channel& ch) {
    img.record(n).fill(Erased);
    writeBcd(img, n, Chan::Rx, freq10ToBcd(ch.rx));
    writeBcd(img, n, Chan::Offset, freq10ToBcd(ch.shift ? ch.offset : 0));
    New_Chann(img, n);
    img(n, Chan::Flags) = 0;
    img(n, Chan::Dec_Code) = static_cast<std::uint8_t>(ch.dec.code);
    img(n, Chan::Enc_Code) = static_cast<std::uint8_t>(ch.enc.code);
    setBits(img, n, Chan::Dec_Inv, ch.dec.inverted);
    setBits(img, n, Chan::Enc_Inv, ch.enc.inverted);
    setBits(img, n, Chan::Power, ch.high);
    setBits(img, n, Chan::Wide, ch.wide);
    setBits(img, n, Chan::Shift, ch.shift);
    Commit_Name(img, n, ch.name);
}

// A name as the radio can show it: upper case, characters outside its set
// dropped, blanks around it dropped, cut to five.
std::string radioName(std::string_view text) {
    std::string out;
    for (char c : text) {
        char u = upperChar(c);
        if (static_cast<unsigned char>(u) < 0x80 && (u == ' ' || Char_To_Code(std::string_view(&u, 1)) != Name_Code_Blank))
            out += u;
    }
    out = Trim(out);
    return Trim(std::string_view(out).substr(0, std::min<std::size_t>(out.size(), Chan::Name_Len)));
}

// --- reading one row ------------------------------------------------------------

enum class Duplex { None, Plus, Minus, Split, Off };
enum class Tone_Mode { None, Tone, Tsql, Dtcs, Tsql_R, Dtcs_R, Cross };

// The cells of a row, each parsed where it is not empty.
struct Row_Cells {
    std::optional<long> location;  // read only when rows go to their Location
    std::string locationText;
    Freq10 freq = 0;
    bool freqFiner = false;
    std::string freqText;
    Duplex duplex = Duplex::None;
    std::optional<Freq10> offset;
    bool offsetFiner = false;
    std::string offsetText;
    Tone_Mode toneMode = Tone_Mode::None;
    std::string toneModeText;
    std::optional<Decimal> rTone, cTone;
    std::string rToneText, cToneText;
    std::string dtcs, rxDtcs;        // digits; empty when not given
    bool hasRxDtcsColumn = false;
    std::array<char, 2> polarity{'N', 'N'};
    Tone::Kind crossTx = Tone::Ctcss, crossRx = Tone::Ctcss;  // CrossMode, "Tone->Tone" when not given
    std::string mode;                // as written, blanks around dropped
    std::optional<bool> high;        // empty: no Power given
    std::string name;
};

class Row_Reader {
public:
    Row_Reader(const std::map<std::string_view, std::size_t>& columns, const Csv_Row& row,
               std::optional<Csv_Note>& error)
        : m_columns(columns), m_row(row), m_error(error) {}

    bool has(std::string_view field) const { return m_columns.count(field) > 0; }
    // The cell trimmed; empty when the row is shorter; nullopt without the column.
    std::optional<std::string> cell(std::string_view field) const {
        auto c = m_columns.find(field);
        if (c == m_columns.end()) return std::nullopt;
        return c->second < m_row.cells.size() ? Trim(m_row.cells[c->second]) : std::string();
    }
    std::string cellOrEmpty(std::string_view field) const { return cell(field).value_or(""); }
    bool fail(std::string_view field, const Text_Row& text, std::vector<std::string> args = {}) {
        m_error = Csv_Note{m_row.line, std::string(field), &text, std::move(args)};
        return false;
    }
    // A cell the row needs: false (with the error) when the column is missing or the cell empty.
    bool need(std::string_view field) {
        auto c = cell(field);
        if (!c) return fail(field, texts::Column_Missing);
        if (c->empty()) return fail(field, texts::Cell_Empty);
        return true;
    }
    int line() const { return m_row.line; }

private:
    const std::map<std::string_view, std::size_t>& m_columns;
    const Csv_Row& m_row;
    std::optional<Csv_Note>& m_error;
};

// Reads and parses every cell the plan looks at; false with the error when a
// cell does not parse or a needed one is missing. `byLocation`: rows go to
// the channel their Location names.
bool readCells(Row_Reader& r, bool byLocation, Row_Cells& c) {
    if (byLocation) {
        c.locationText = r.cellOrEmpty("Location");
        if (!r.need("Location")) return false;
        c.location = parseWhole(c.locationText);
        if (!c.location) return r.fail("Location", texts::Not_Location, {c.locationText});
    }

    c.freqText = r.cellOrEmpty("Frequency");
    if (!r.need("Frequency")) return false;
    auto f = parseMhz(c.freqText, c.freqFiner);
    if (!f) return r.fail("Frequency", texts::Not_Mhz, {c.freqText});
    c.freq = *f;

    std::string duplex = upper(r.cellOrEmpty("Duplex"));
    if (duplex == "+") c.duplex = Duplex::Plus;
    else if (duplex == "-") c.duplex = Duplex::Minus;
    else if (duplex == "SPLIT") c.duplex = Duplex::Split;
    else if (duplex == "OFF") c.duplex = Duplex::Off;
    else if (!duplex.empty()) return r.fail("Duplex", texts::Not_Duplex, {r.cellOrEmpty("Duplex")});

    c.offsetText = r.cellOrEmpty("Offset");
    if (!c.offsetText.empty()) {
        c.offset = parseMhz(c.offsetText, c.offsetFiner);
        if (!c.offset) return r.fail("Offset", texts::Not_Mhz, {c.offsetText});
    }
    if ((c.duplex == Duplex::Plus || c.duplex == Duplex::Minus || c.duplex == Duplex::Split) && !r.need("Offset"))
        return false;

    c.toneModeText = r.cellOrEmpty("Tone");
    const std::pair<std::string_view, Tone_Mode> modes[] = {
        {"", Tone_Mode::None},         {"TONE", Tone_Mode::Tone},     {"TSQL", Tone_Mode::Tsql},
        {"DTCS", Tone_Mode::Dtcs},     {"TSQL-R", Tone_Mode::Tsql_R}, {"DTCS-R", Tone_Mode::Dtcs_R},
        {"CROSS", Tone_Mode::Cross},
    };
    std::string toneMode = upper(c.toneModeText);
    auto m = std::find_if(std::begin(modes), std::end(modes), [&](const auto& p) { return p.first == toneMode; });
    if (m == std::end(modes)) return r.fail("Tone", texts::Not_Tone_Mode, {c.toneModeText});
    c.toneMode = m->second;

    for (auto [field, value, text] : {std::tuple{"rToneFreq", &c.rTone, &c.rToneText},
                                      std::tuple{"cToneFreq", &c.cTone, &c.cToneText}}) {
        *text = r.cellOrEmpty(field);
        if (text->empty()) continue;
        *value = parseDecimal(*text);
        if (!*value) return r.fail(field, texts::Not_Tone, {*text});
    }
    for (auto [field, digits] : {std::pair{"DtcsCode", &c.dtcs}, std::pair{"RxDtcsCode", &c.rxDtcs}}) {
        *digits = r.cellOrEmpty(field);
        if (!allDigits(*digits)) return r.fail(field, texts::Not_Dcs, {*digits});
    }
    c.hasRxDtcsColumn = r.has("RxDtcsCode");
    std::string pol = upper(r.cellOrEmpty("DtcsPolarity"));
    if (!pol.empty()) {
        if (pol.size() != 2 || (pol[0] != 'N' && pol[0] != 'R') || (pol[1] != 'N' && pol[1] != 'R'))
            return r.fail("DtcsPolarity", texts::Not_Polarity, {r.cellOrEmpty("DtcsPolarity")});
        c.polarity = {pol[0], pol[1]};
    }
    std::string cross = upper(r.cellOrEmpty("CrossMode"));
    if (!cross.empty()) {
        auto arrow = cross.find("->");
        std::string tx = cross.substr(0, arrow), rx = arrow == std::string::npos ? "?" : cross.substr(arrow + 2);
        auto kind = [](const std::string& w) -> std::optional<Tone::Kind> {
            if (w.empty()) return Tone::Off;
            if (w == "TONE") return Tone::Ctcss;
            if (w == "DTCS") return Tone::Dcs;
            return std::nullopt;
        };
        auto t = kind(tx), x = kind(rx);
        if (!t || !x || (*t == Tone::Off && *x == Tone::Off))
            return r.fail("CrossMode", texts::Not_Cross_Mode, {r.cellOrEmpty("CrossMode")});
        c.crossTx = *t;
        c.crossRx = *x;
    }

    // What the tone mode uses must be there. Files of older versions have no
    // CrossMode or RxDtcsCode column; as those versions read them, that is
    // "Tone->Tone" and 023. Without a DtcsPolarity column both sides are normal.
    bool needR = c.toneMode == Tone_Mode::Tone, needC = c.toneMode == Tone_Mode::Tsql || c.toneMode == Tone_Mode::Tsql_R;
    bool needDtcs = c.toneMode == Tone_Mode::Dtcs || c.toneMode == Tone_Mode::Dtcs_R, needRxDtcs = false;
    if (c.toneMode == Tone_Mode::Cross) {
        if (r.has("CrossMode") && cross.empty()) return r.need("CrossMode");
        needR = c.crossTx == Tone::Ctcss;
        needDtcs = c.crossTx == Tone::Dcs;
        needC = c.crossRx == Tone::Ctcss;
        needRxDtcs = c.crossRx == Tone::Dcs;
    }
    if (needR && !r.need("rToneFreq")) return false;
    if (needC && !r.need("cToneFreq")) return false;
    if (needDtcs && !r.need("DtcsCode")) return false;
    if (needRxDtcs && c.hasRxDtcsColumn && !r.need("RxDtcsCode")) return false;
    if (needRxDtcs && !c.hasRxDtcsColumn) c.rxDtcs = "023";
    if ((needDtcs || needRxDtcs) && r.has("DtcsPolarity") && pol.empty()) return r.need("DtcsPolarity");

    c.mode = r.cellOrEmpty("Mode");
    if (auto power = r.cell("Power"); power && !power->empty()) {
        c.high = parsePowerHigh(*power);
        if (!c.high) return r.fail("Power", texts::Not_Power, {*power});
    }
    c.name = r.cellOrEmpty("Name");
    return true;
}

// Why the radio cannot hold a row whose cells parsed; nullopt when it can.
// Fills `ch` with the channel as it would be stored.
std::optional<Csv_Note> holdChannel(const Row_Cells& c, bool byLocation, Band_Limits band, int line, Channel& ch) {
    auto skip = [&](std::string_view field, const Text_Row& text, std::vector<std::string> args) {
        return Csv_Note{line, std::string(field), &text, std::move(args)};
    };
    if (byLocation && (*c.location < 1 || *c.location > Channel_Count))
        return skip("Location", texts::Location_Out_Of_Range, {std::to_string(*c.location)});

    std::string mode = upper(c.mode);
    if (!mode.empty() && mode != "FM" && mode != "NFM" && mode != "AUTO")
        return skip("Mode", texts::Mode_Not_Held, {c.mode});
    ch.wide = mode != "NFM";
    if (c.toneMode == Tone_Mode::Tsql_R || c.toneMode == Tone_Mode::Dtcs_R)
        return skip("Tone", texts::Reverse_Squelch, {c.toneModeText});

    // The working range as the write checks it: whole MHz, both limits included.
    auto inRange = [&](Freq10 f) { return f >= 0 && f / Per_MHz >= band.low && f / Per_MHz <= band.high; };
    auto outside = [&](std::string_view field, const Text_Row& text, Freq10 f) {
        return skip(field, text, {mhzText(std::max<Freq10>(f, 0)), std::to_string(band.low), std::to_string(band.high)});
    };
    ch.rx = snapToRaster(c.freq);
    if (!inRange(ch.rx)) return outside("Frequency", texts::Rx_Out_Of_Range, ch.rx);
    Freq10 tx = ch.rx;
    if (c.duplex == Duplex::Plus || c.duplex == Duplex::Minus) {
        ch.shift = c.duplex == Duplex::Plus ? 1 : 2;
        ch.offset = *c.offset;
        tx = ch.shift == 1 ? ch.rx + ch.offset : ch.rx - ch.offset;
    } else if (c.duplex == Duplex::Split) {  // Offset holds the transmit frequency
        tx = *c.offset;
        ch.shift = tx > ch.rx ? 1 : tx < ch.rx ? 2 : 0;
        ch.offset = tx > ch.rx ? tx - ch.rx : ch.rx - tx;
    }
    if (!inRange(tx)) return outside("Offset", texts::Tx_Out_Of_Range, tx);

    // Only the values the tone mode uses are looked up.
    auto ctcss = [&](std::string_view field, const std::optional<Decimal>& v, const std::string& text,
                     Tone& out) -> std::optional<Csv_Note> {
        int code = ctcssCode(*v);
        if (!code) return skip(field, texts::Tone_Not_Held, {text});
        out = {Tone::Ctcss, code, false};
        return std::nullopt;
    };
    auto dcs = [&](std::string_view field, const std::string& digits, int side, Tone& out) -> std::optional<Csv_Note> {
        int code = dcsCode(digits);
        if (!code) return skip(field, texts::Dcs_Not_Held, {digits});
        out = {Tone::Dcs, code, c.polarity[side] == 'R'};
        return std::nullopt;
    };
    std::optional<Csv_Note> no;
    switch (c.toneMode) {
    case Tone_Mode::Tone:
        return ctcss("rToneFreq", c.rTone, c.rToneText, ch.enc);
    case Tone_Mode::Tsql:
        if ((no = ctcss("cToneFreq", c.cTone, c.cToneText, ch.dec))) return no;
        ch.enc = ch.dec;
        return std::nullopt;
    case Tone_Mode::Dtcs:
        if ((no = dcs("DtcsCode", c.dtcs, 0, ch.enc))) return no;
        return dcs("DtcsCode", c.dtcs, 1, ch.dec);
    case Tone_Mode::Cross:
        if (c.crossTx == Tone::Ctcss && (no = ctcss("rToneFreq", c.rTone, c.rToneText, ch.enc))) return no;
        if (c.crossTx == Tone::Dcs && (no = dcs("DtcsCode", c.dtcs, 0, ch.enc))) return no;
        if (c.crossRx == Tone::Ctcss && (no = ctcss("cToneFreq", c.cTone, c.cToneText, ch.dec))) return no;
        if (c.crossRx == Tone::Dcs && (no = dcs("RxDtcsCode", c.rxDtcs, 1, ch.dec))) return no;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The values of a row the radio takes in another form, one note each.
std::vector<Csv_Note> changes(const Row_Cells& c, const Channel& ch, int line) {
    std::vector<Csv_Note> out;
    auto note = [&](std::string_view field, const Text_Row& text, std::vector<std::string> args) {
        out.push_back({line, std::string(field), &text, std::move(args)});
    };
    if (c.freqFiner) note("Frequency", texts::Finer_Than_10_Hz, {c.freqText, mhzText(c.freq)});
    if (ch.rx != c.freq) note("Frequency", texts::Snapped, {mhzText(c.freq), mhzText(ch.rx)});
    if (c.duplex == Duplex::Off) note("Duplex", texts::Duplex_Off, {});
    if (c.duplex != Duplex::None && c.duplex != Duplex::Off && c.offsetFiner)
        note("Offset", texts::Finer_Than_10_Hz, {c.offsetText, mhzText(*c.offset)});
    if (c.duplex == Duplex::Split) {
        if (ch.shift) note("Duplex", texts::Split_Offset, {mhzText(*c.offset), ch.shift == 1 ? "+" : "-", mhzText(ch.offset)});
        else note("Duplex", texts::Split_Simplex, {mhzText(*c.offset)});
    }
    if (ch.name != Trim(c.name)) note("Name", texts::Name_Changed, {Trim(c.name), ch.name});
    return out;
}

}  // namespace

std::string exportCsv(const Memory_Image& img, std::vector<Csv_Note>* notes) {
    std::string out = std::string(Csv_Header) + "\r\n";
    int line = 1;
    for (int n = 1; n <= Channel_Count; ++n) {
        if (!channelUsed(img, n)) continue;
        out += exportRow(img, n) + "\r\n";
        ++line;
        for (auto [byte, text] : {std::pair{Chan::Dec_Code, &texts::Decode_No_Tone}, std::pair{Chan::Enc_Code, &texts::Encode_No_Tone}})
            if (notes && img(n, byte) > Dcs_Last)
                notes->push_back({line, "Tone", text, {std::to_string(n), std::to_string(img(n, byte))}});
    }
    return out;
}

std::string exportCsvChannels(const Memory_Image& img, const std::vector<int>& channels, char separator) {
    std::string header(Csv_Header);
    std::replace(header.begin(), header.end(), ',', separator);
    std::string out = header + "\r\n";
    for (int n : channels)
        if (n >= 1 && n <= Channel_Count && channelUsed(img, n)) out += exportRow(img, n, separator) + "\r\n";
    return out;
}

std::string noteText(const Csv_Note& note, bool chinese) {
    return note.text ? texts::fillText(note.text->pick(chinese), note.args) : std::string();
}

std::string describe(const Csv_Note& note, bool chinese) {
    std::string line = std::to_string(note.line);
    std::string where = note.field.empty() ? texts::fillText(texts::Where_Line.pick(chinese), {line})
                                           : texts::fillText(texts::Where_Column.pick(chinese), {line, note.field});
    return where + std::string(texts::Where_Separator.pick(chinese)) + noteText(note, chinese);
}

Csv_Plan planCsvImport(std::string_view csv, const Memory_Image& img, const Csv_Options& options) {
    Csv_Plan plan;
    auto malformed = [&](Csv_Note error) {
        plan.error = std::move(error);
        plan.rows.clear();
        plan.notices.clear();
        plan.imported = plan.skipped = 0;
        plan.refusal = Csv_Refusal::Malformed;
        return plan;
    };
    std::vector<Csv_Row> rows;
    if (auto e = splitCsv(csv, rows, options.separator)) return malformed(*e);
    if (rows.empty()) return malformed({1, "", &texts::No_Header, {}});

    // The header: read columns by name, any order and case.
    const Csv_Row& header = rows[0];
    std::map<std::string_view, std::size_t> columns;
    std::string unknown;
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        std::string name = Trim(header.cells[i]);
        auto same = [&](std::string_view known) { return upper(known) == upper(name); };
        if (auto k = std::find_if(std::begin(Read_Columns), std::end(Read_Columns), same); k != std::end(Read_Columns)) {
            if (!columns.emplace(*k, i).second) return malformed({header.line, std::string(*k), &texts::Column_Twice, {}});
        } else if (std::none_of(std::begin(Ignored_Columns), std::end(Ignored_Columns), same) && !name.empty()) {
            unknown += (unknown.empty() ? "" : ", ") + name;
        }
    }
    if (!columns.count("Frequency")) return malformed({header.line, "Frequency", &texts::No_Such_Column, {}});
    if (!unknown.empty()) plan.notices.push_back({header.line, "", &texts::Unknown_Columns, {unknown}});

    const bool byLocation = options.first <= 0 && columns.count("Location");
    int next = std::max(options.first, 1);  // the channel the next row goes to when not by Location
    const Band_Limits band = decodeBand(img);
    std::map<long, int> seen;  // Location -> line
    int emptyPower = 0, emptyPowerLine = 0;
    Memory_Image scratch;
    std::optional<Csv_Note> error;

    for (std::size_t i = 1; i < rows.size(); ++i) {
        Row_Reader r(columns, rows[i], error);
        Row_Cells cells;
        if (!readCells(r, byLocation, cells)) return malformed(*error);
        if (byLocation) {
            if (auto s = seen.find(*cells.location); s != seen.end())
                return malformed({r.line(), "Location", &texts::Location_Twice,
                                  {std::to_string(*cells.location), std::to_string(s->second)}});
            seen[*cells.location] = r.line();
        }

        Csv_Row_Plan row;
        row.line = r.line();
        row.location = r.cellOrEmpty("Location");
        row.name = Trim(cells.name);
        row.rx = cells.freq;
        Channel ch;
        ch.high = cells.high.value_or(true);
        ch.name = radioName(cells.name);
        std::optional<Csv_Note> reason = holdChannel(cells, byLocation, band, row.line, ch);
        if (!reason && !byLocation && next > Channel_Count) reason = Csv_Note{row.line, "", &texts::No_Channel_Left, {}};
        if (reason) {
            row.outcome = Csv_Outcome::Skipped;
            row.notes.push_back(std::move(*reason));
            ++plan.skipped;
        } else {
            row.channel = byLocation ? static_cast<int>(*cells.location) : next++;
            row.name = ch.name;
            row.rx = ch.rx;
            row.notes = changes(cells, ch, row.line);
            row.outcome = row.notes.empty() ? Csv_Outcome::Imported : Csv_Outcome::Changed;
            store(scratch, 1, ch);
            row.record = scratch.record(1);
            ++plan.imported;
            if (!cells.high && columns.count("Power") && !emptyPower++) emptyPowerLine = row.line;
        }
        plan.rows.push_back(std::move(row));
    }

    if (plan.imported && !columns.count("Power")) plan.notices.push_back({header.line, "", &texts::No_Power_Column, {}});
    if (emptyPower) plan.notices.push_back({emptyPowerLine, "Power", &texts::Empty_Power, {std::to_string(emptyPower)}});
    if (options.strict && plan.skipped) plan.refusal = Csv_Refusal::Strict;
    else if (!plan.imported) plan.refusal = Csv_Refusal::Nothing_Held;
    return plan;
}

int applyCsvPlan(const Csv_Plan& plan, Memory_Image& img) {
    if (plan.refusal != Csv_Refusal::None) return 0;
    int written = 0;
    for (const auto& row : plan.rows) {
        if (row.outcome == Csv_Outcome::Skipped) continue;
        int n = row.channel;
        int bit2 = !channelUsed(img, n) ? 0 : img(n, Chan::Flags) & 0x04;
        img.record(n) = row.record;
        img(n, Chan::Flags) = static_cast<std::uint8_t>(img(n, Chan::Flags) | bit2);
        ++written;
    }
    return written;
}

}  // namespace rm7b
