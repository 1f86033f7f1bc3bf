/*
 * Converts between editor texts and image bytes: number and frequency texts, name character codes,
 * the tone list, FM preset labels and four-byte BCD frequencies. A frequency text goes through
 * Parse_Freq10, snapToRaster and freqToBcd into the image, and comes back through bcdToFreq10,
 * Freq10_Text and Pad_Freq_Text. Read_Band and Write_Band keep Band_Low/Band_High in step with the
 * band record, while the range checks read that record from the image directly. The pre-write
 * procedures change the image in place.
 */
#include "image/encodings.h"

#include <charconv>
#include <cmath>

#include "image/record_map.h"

namespace rm7b {

// --- number texts ---------------------------------------------------------

std::string Trimmed_Number_Text(double v) {
    if (v == 0) return "0";  // also folds -0
    char buf[64];
    // General format with precision 15 drops trailing zeros, so 2.50 gives "2.5".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, res.ptr);
}

std::string Number_Text(double v) {
    auto t = Trimmed_Number_Text(v);
    // Only values that are not negative get the blank: 5 gives " 5", -5 gives "-5", and a folded
    // -0 gives " 0".
    return v < 0 ? t : " " + t;
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The leading decimal number of a text: sign, integer digits, fraction digits.
struct Leading_Number {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Skips leading blanks and reads one sign, then digits with at most one point; blanks between
// digits are skipped, so "1 2.5" gives whole "12" and fraction "5", while a second point or any
// other character ends the number.
Leading_Number leadingNumber(std::string_view text) {
    Leading_Number n;
    std::size_t i = 0;
    auto skip = [&] { while (i < text.size() && isBlank(text[i])) ++i; };
    skip();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        n.negative = text[i] == '-';
        ++i;
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isBlank(c)) continue;
        if (c == '.' && !point) { point = true; continue; }
        if (c < '0' || c > '9') break;
        (point ? n.fraction : n.whole) += c;
    }
    return n;
}
}  // namespace

double Parse_Number(std::string_view text) {
    auto n = leadingNumber(text);
    // Text with no digits, such as "abc", "-" or ".", reads as 0.
    if (n.whole.empty() && n.fraction.empty()) return 0;
    // Empty parts are filled with 0 so from_chars gets digits on both sides of the point: ".5"
    // becomes "0.5" and "7." becomes "7.0"; the sign is applied afterwards.
    std::string s = (n.whole.empty() ? "0" : n.whole) + "." + (n.fraction.empty() ? "0" : n.fraction);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return n.negative ? -v : v;
}

Freq10 Parse_Freq10(std::string_view text) {
    auto n = leadingNumber(text);
    constexpr Freq10 cap = 1'000'000'000'000;  // far beyond any frequency
    Freq10 v = 0;
    // Each step is clamped to cap, so a long run of digits stays at cap, and cap x Per_MHz still
    // fits in 64 bits.
    for (char c : n.whole) v = std::min(cap, v * 10 + (c - '0'));
    // The fraction is cut to five digits and right-padded with zeros, which truncates to 10 Hz:
    // "136.0125" gives 13600000 + 1250 = 13601250, and "1.123456" keeps 12345.
    std::string frac = n.fraction.substr(0, 5);
    frac.resize(5, '0');
    v = v * Per_MHz + std::stoll(frac);
    return n.negative ? -v : v;
}

std::string Freq10_Text(Freq10 f) {
    std::string sign = f < 0 ? "-" : "";
    Freq10 a = f < 0 ? -f : f;
    std::string t = sign + std::to_string(a / Per_MHz);
    // Adding Per_MHz keeps the fraction's leading zeros: 13601250 gives 136 and 101250, whose tail
    // "01250" is trimmed to "0125".
    std::string frac = std::to_string(a % Per_MHz + Per_MHz).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    return frac.empty() ? t : t + "." + frac;
}

std::string Pad_Freq_Text(std::string text, std::size_t width) {
    // A text already at least `width` long comes back unchanged, even if it has no point.
    if (text.size() >= width) return text;
    if (text.find('.') == std::string::npos) text += '.';
    text.resize(std::max(width, text.size()), '0');
    return text;
}

std::string Trim(std::string_view text) {
    // Only the space character counts here; tabs and line ends are kept.
    auto b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

// --- channel name characters --------------------------------------------

namespace {
constexpr std::string_view Name_Chars = "0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ_+*";
}

std::uint8_t Char_To_Code(std::string_view ch) {
    // An empty text or one longer than one character maps to the blank code, and so does any
    // character missing from the table.
    if (ch.size() != 1) return Name_Code_Blank;
    char c = ch[0];
    // Lower case is folded, so "a" gets code 12, the same as "A".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    auto pos = Name_Chars.find(c);
    return pos == std::string_view::npos ? Name_Code_Blank : static_cast<std::uint8_t>(pos);
}

std::string Code_To_Char(std::uint8_t code) {
    // Codes 41 and up lie past the table and give an empty text.
    return code < Name_Chars.size() ? std::string(1, Name_Chars[code]) : std::string();
}

// --- tone list --------------------------------------------------------------

namespace {
constexpr std::string_view Ctcss[Ctcss_Last] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
constexpr std::string_view Dcs[Dcs_Last - Ctcss_Last] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152",
    "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245",
    "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306", "311", "315", "325",
    "331", "332", "343", "346", "351", "356", "364", "365", "371", "411", "412", "413", "423", "431",
    "432", "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523",
    "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662", "664",
    "703", "712", "723", "731", "732", "734", "743", "754"};

// Index 0 is off, CTCSS codes get leading and trailing blanks, and DCS codes 51..156 become "D" +
// code + "N". Each inverted code i + 106 reuses the normal entry, trimmed to four characters and
// followed by "I", so code 51 "  D023N   " gives code 157 "D023I".
std::vector<std::string> makeToneList() {
    std::vector<std::string> list(Tone_Last + 1);
    list[0] = "   OFF      ";
    for (int i = 1; i <= Ctcss_Last; ++i) {
        std::string t(Ctcss[i - 1]);
        // Codes 1..9 get three leading and four trailing blanks, codes 10..12 two and four, and
        // the rest two and three.
        list[i] = i <= 9 ? "   " + t + "    " : i <= 12 ? "  " + t + "    " : "  " + t + "   ";
    }
    for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i) {
        std::string t = "D" + std::string(Dcs[i - Ctcss_Last - 1]) + "N";
        // Codes up to 100 get two leading blanks and later codes get one.
        list[i] = (i <= 100 ? "  " : " ") + t + "   ";
    }
    for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i)
        list[i + Dcs_Inverted_Offset] = Trim(list[i]).substr(0, 4) + "I";
    return list;
}
}  // namespace

const std::vector<std::string>& Build_Tone_List() {
    // Built once on first use and then shared; the function-local static makes that first
    // construction thread-safe.
    static const std::vector<std::string> list = makeToneList();
    return list;
}

// --- models -------------------------------------------------------------

const std::array<Model, 2>& Model_List() {
    static constexpr std::array<Model, 2> list{{
        {"RM7B Dira-VHF", "VHF", 136, 174},
        {"RM7B Dira-UHF", "UHF", 400, 500},
    }};
    return list;
}

void Build_Model_List(Working_State& st) {
    const auto& m = Model_List().at(st.Cur_Model == 0 ? 0 : 1);
    st.Band_Low = m.low;
    st.Band_High = m.high;
}

// --- FM broadcast presets -------------------------------------------------

std::string Broadcast_Text(int step) {
    // step counts tenths of a MHz above 87.0: step 0 gives "87.0", and step 130 gives 1000 tenths,
    // "100.0".
    int tenths = 870 + step;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// --- BCD frequencies ------------------------------------------------------

Bcd freqToBcd(Freq10 f) {
    // Negative frequencies are stored as 0.
    if (f < 0) f = 0;
    int d[8];
    // Takes eight decimal digits, least significant first, and packs two per byte with the higher
    // digit in the high nibble: 40002500 gives digits 0,0,5,2,0,0,0,4 and bytes 0x00, 0x25, 0x00,
    // 0x40.
    for (int i = 0; i < 7; ++i) {
        d[i] = static_cast<int>(f % 10);
        f /= 10;
    }
    d[7] = static_cast<int>(f);  // hundreds of MHz; above 9 has no BCD form
    auto pack = [&](int hi, int lo) { return static_cast<std::uint8_t>((16 * d[hi] + d[lo]) & 0xFF); };
    return {pack(1, 0), pack(3, 2), pack(5, 4), pack(7, 6)};
}

Freq10 bcdToFreq10(const Bcd& b) {
    Freq10 f = 0;
    // Works from the most significant byte down, adding two digits per byte; nibbles are not
    // checked, and Check_Channel_Range tests isNoFrequency before it decodes.
    for (int i = 3; i >= 0; --i) f = f * 100 + (b[i] >> 4) * 10 + (b[i] & 0x0F);
    return f;
}

Bcd Freq_To_Bcd(std::string_view mhzText) { return freqToBcd(Parse_Freq10(mhzText)); }

std::string Bcd_To_Freq(const Bcd& b) {
    Freq10 f = bcdToFreq10(b);
    // Values of 100 MHz and up are padded to 9 characters and lower ones to 8, so two- and
    // three-digit MHz values both show five fraction digits.
    return Pad_Freq_Text(Freq10_Text(f), f >= 100 * Per_MHz ? 9 : 8);
}

Bcd readBcd(const Memory_Image& img, int r, int b) {
    // Reads bytes b..b+3 of record r, so b can be at most Record_Size - 4 if the bounds asserts
    // are to pass.
    return {img(r, b), img(r, b + 1), img(r, b + 2), img(r, b + 3)};
}

void writeBcd(Memory_Image& img, int r, int b, const Bcd& v) {
    for (int i = 0; i < 4; ++i) img(r, b + i) = v[i];
}

bool isNoFrequency(const Bcd& b) {
    return b[0] == Erased && b[1] == Erased && b[2] == Erased && b[3] == Erased;
}

Freq10 snapToRaster(Freq10 f) {
    constexpr Freq10 r5 = 500, r625 = 625;  // 5 kHz and 6.25 kHz in 10 Hz units
    if (f < 0) return f;
    // The nearest raster point at or below f on each raster is f minus the remainder, and the
    // smaller remainder wins. For 13601300 the remainders are 300 (5 kHz) and 50 (6.25 kHz), so it
    // snaps to 13601250.
    return f % r625 >= f % r5 ? f - f % r5 : f - f % r625;
}

std::string Store_Freq(std::string_view mhzText, Memory_Image& img, int r, int b) {
    Freq10 snapped = snapToRaster(Parse_Freq10(mhzText));
    // The snapped value is what gets written, so the returned text matches the stored bytes.
    writeBcd(img, r, b, freqToBcd(snapped));
    return Pad_Freq_Text(Freq10_Text(snapped), 9);
}

// --- band limits -------------------------------------------------------------

Band_Limits decodeBand(const Memory_Image& img) {
    auto limit = [&](int lo, int hi) {
        int h = img(Rec::Band, hi);
        return 100 * (h >> 4) + 10 * (h & 0x0F) + (img(Rec::Band, lo) >> 4);
    };
    return {limit(0, 1), limit(2, 3)};
}

bool bandRecordIsDecimal(const Memory_Image& img) {
    for (int b = 0; b < 4; ++b) {
        int v = img(Rec::Band, b);
        // Only the high nibble of a low byte holds a digit, so only that nibble is checked there.
        if ((v >> 4) > 9 || (b % 2 == 1 && (v & 0x0F) > 9)) return false;
    }
    return true;
}

void encodeBand(Memory_Image& img, Band_Limits limits) {
    auto put = [&](int lo, int hi, int v) {
        // The inverse of decodeBand: the units digit goes into the high nibble, and the low nibble
        // is cleared.
        img(Rec::Band, lo) = static_cast<std::uint8_t>((16 * (v % 10)) & 0xFF);
        img(Rec::Band, hi) = static_cast<std::uint8_t>((16 * (v / 100) + (v / 10) % 10) & 0xFF);
    };
    put(0, 1, limits.low);
    put(2, 3, limits.high);
}

void Read_Band(Working_State& st) {
    auto b = decodeBand(st.Mem_Data);
    st.Band_Low = b.low;
    st.Band_High = b.high;
}

void Write_Band(Working_State& st) { encodeBand(st.Mem_Data, {st.Band_Low, st.Band_High}); }

// --- procedures run before a write --------------------------------------

void Find_First_Channel(Memory_Image& img) {
    // Cleared first, so an image with no stored channel leaves the field at 0.
    setField(img, Opt::First_Channel, 0);
    for (int n = Rec::First_Channel; n <= Rec::Last_Channel; ++n) {
        auto rx = readBcd(img, n, Chan::Rx);
        // A channel counts only when none of its four receive bytes holds the erased value.
        if (rx[0] != Erased && rx[1] != Erased && rx[2] != Erased && rx[3] != Erased) {
            setField(img, Opt::First_Channel, n);
            return;
        }
    }
}

void Fix_Write_Records(Memory_Image& img) {
    // These records are overwritten whatever the editors stored in them.
    img.record(Rec::Block0).fill(Erased);
    img(Rec::Fixed_220, 0) = 0x76;
    img(Rec::Fixed_220, 1) = 0x95;
    // Eight letters followed by eight erased bytes fill the whole 16-byte record.
    img.record(Rec::Marker) = {'L', 'I', 'S', 'T', 'E', 'N', 'I', 'G', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}

namespace {
// Rounds toward minus infinity: 13650000 gives 136, and -1 gives -1 rather than 0.
Freq10 floorMHz(Freq10 f) { return f >= 0 ? f / Per_MHz : -((-f + Per_MHz - 1) / Per_MHz); }

// Receive and transmit of a channel-shaped record (bytes 0..7, shift in byte 10)
// inside the whole-MHz limits, both included.
bool recordInRange(const Memory_Image& img, int r, Band_Limits band) {
    auto inBand = [&](Freq10 f) { auto m = floorMHz(f); return m >= band.low && m <= band.high; };
    Freq10 rx = bcdToFreq10(readBcd(img, r, Chan::Rx));
    if (!inBand(rx)) return false;
    Freq10 off = bcdToFreq10(readBcd(img, r, Chan::Offset));
    int dir = getBits(img, r, Chan::Shift);
    // Shift 1 adds the offset, 2 subtracts it, and any other value transmits on the receive
    // frequency.
    Freq10 tx = dir == 1 ? rx + off : dir == 2 ? rx - off : rx;
    return inBand(tx);
}
}  // namespace

// The VFO record is checked against the band record in the image, not against Band_Low/Band_High,
// and erased bytes are not skipped.
int Check_Vfo_Range(const Memory_Image& img) { return recordInRange(img, Rec::Vfo, decodeBand(img)) ? 0 : 1; }

int Check_Channel_Range(const Memory_Image& img) {
    auto band = decodeBand(img);
    for (int n = Rec::First_Channel; n <= Rec::Last_Channel; ++n) {
        // A channel whose receive bytes are all erased is unused and is skipped.
        if (isNoFrequency(readBcd(img, n, Chan::Rx))) continue;
        // The scan runs upward, so the result is the lowest record index that fails.
        if (!recordInRange(img, n, band)) return n;
    }
    return 0;
}

// --- start-up image -----------------------------------------------------------

void Load_Defaults(Working_State& st) {
    auto& img = st.Mem_Data;
    // Records above File_Last keep what they held.
    for (int r = 0; r <= Rec::File_Last; ++r) img.record(r).fill(Erased);
    const std::uint8_t vfo[] = {0x00, 0x25, 0x00, 0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x03};
    for (int b = 0; b < 11; ++b) img(Rec::Vfo, b) = vfo[b];
    img(Rec::Option, 9) = 0x00;
    const std::uint8_t band[] = {0x00, 0x40, 0x00, 0x47};
    for (int b = 0; b < 4; ++b) img(Rec::Band, b) = band[b];
    // Runs right after the band bytes, so Band_Low and Band_High follow them.
    Read_Band(st);
    for (int j = 0; j < Record_Size; ++j) img(Rec::Fm_Presets, j) = static_cast<std::uint8_t>(2 * j);
    const std::uint8_t opt[] = {0x76, 0x95, 0x05, 0x00, 0x00, 0xC8, 0x40, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20};
    for (int b = 0; b < 15; ++b) img(Rec::Option, b) = opt[b];
    const std::uint8_t dtmf[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0x00};
    for (int b = 0; b < 11; ++b) img(Rec::Dtmf, b) = dtmf[b];
}

}  // namespace rm7b
