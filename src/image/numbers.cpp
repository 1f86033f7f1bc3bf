/*
 * Converts numbers and frequencies between text, integer counts of 10 Hz and four-byte BCD in the
 * memory image. Text goes in through parseFreq10, snapToRaster and freq10ToBcd, and comes back out
 * through bcdToFreq10, freq10Text and padFreqText. parseNumber uses the same leading-number reader
 * for plain values.
 */
#include "image/numbers.h"

#include <charconv>
#include <cmath>

namespace rm7b {

// --- number texts ---------------------------------------------------------

std::string trimmedNumberText(double v) {
    if (v == 0) return "0";  // also folds -0
    char buf[64];
    // General format with precision 15 drops trailing zeros, so 2.50 gives "2.5".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, res.ptr);
}

std::string numberText(double v) {
    auto t = trimmedNumberText(v);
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

// Skips leading blanks and reads one sign. Blanks between digits are skipped, and a second point
// or any non-digit ends the number, so "4 3.5.1" reads whole "43" and fraction "5".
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

double parseNumber(std::string_view text) {
    auto n = leadingNumber(text);
    if (n.whole.empty() && n.fraction.empty()) return 0;
    // Empty parts become 0 so from_chars sees digits on both sides of the point, and the sign is
    // applied afterwards.
    std::string s = (n.whole.empty() ? "0" : n.whole) + "." + (n.fraction.empty() ? "0" : n.fraction);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return n.negative ? -v : v;
}

Freq10 parseFreq10(std::string_view text) {
    auto n = leadingNumber(text);
    constexpr Freq10 cap = 1'000'000'000'000;  // far beyond any frequency
    Freq10 v = 0;
    for (char c : n.whole) v = std::min(cap, v * 10 + (c - '0'));
    // Cut to five digits and padded with zeros: "136.0125" gives 13600000 + 1250 = 13601250.
    std::string frac = n.fraction.substr(0, 5);
    frac.resize(5, '0');
    v = v * Per_MHz + std::stoll(frac);
    return n.negative ? -v : v;
}

std::string freq10Text(Freq10 f) {
    std::string sign = f < 0 ? "-" : "";
    Freq10 a = f < 0 ? -f : f;
    std::string t = sign + std::to_string(a / Per_MHz);
    // Adding Per_MHz keeps the leading zeros: a remainder of 1250 becomes "01250", which is
    // trimmed to "0125".
    std::string frac = std::to_string(a % Per_MHz + Per_MHz).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    return frac.empty() ? t : t + "." + frac;
}

std::string padFreqText(std::string text, std::size_t width) {
    if (text.size() >= width) return text;
    if (text.find('.') == std::string::npos) text += '.';
    text.resize(std::max(width, text.size()), '0');
    return text;
}

std::string Trim(std::string_view text) {
    auto b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

// --- BCD frequencies ------------------------------------------------------

Bcd freq10ToBcd(Freq10 f) {
    if (f < 0) f = 0;
    int d[8];
    // Packs two decimal digits per byte, low digit first: 40002500 gives 0x00, 0x25, 0x00, 0x40.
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
    // Nibbles are not checked, so erased bytes decode to a number; isNoFrequency tells them apart.
    for (int i = 3; i >= 0; --i) f = f * 100 + (b[i] >> 4) * 10 + (b[i] & 0x0F);
    return f;
}

Bcd Freq_To_Bcd(std::string_view mhzText) { return freq10ToBcd(parseFreq10(mhzText)); }

std::string Bcd_To_Freq(const Bcd& b) {
    Freq10 f = bcdToFreq10(b);
    // Pads to 9 characters from 100 MHz up and to 8 below, which gives "400.02500" and "10.00000".
    return padFreqText(freq10Text(f), f >= 100 * Per_MHz ? 9 : 8);
}

Bcd readBcd(const Memory_Image& img, int r, int b) {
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
    // The smaller remainder picks the raster, with a tie going to 5 kHz: 13601300 has remainders
    // 300 and 50, so it snaps to 13601250.
    return f % r625 >= f % r5 ? f - f % r5 : f - f % r625;
}

std::string Store_Freq(std::string_view mhzText, Memory_Image& img, int r, int b) {
    Freq10 snapped = snapToRaster(parseFreq10(mhzText));
    // The snapped value is what gets written, so the returned text matches the stored bytes.
    writeBcd(img, r, b, freq10ToBcd(snapped));
    return padFreqText(freq10Text(snapped), 9);
}

}  // namespace rm7b
