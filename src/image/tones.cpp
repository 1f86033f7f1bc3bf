/*
 * Builds the display text of every tone code once and derives the drop-down entries from it.
 * makeToneList fills code 0 with the off text, CTCSS codes from the first table and normal DCS
 * codes from the second, then copies each normal DCS entry to its inverted code. Build_Tone_List
 * keeps the result, which toneText and toneChoices both read.
 */
#include "image/tones.h"

#include <string_view>

#include "image/numbers.h"

namespace rm7b {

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

std::vector<std::string> makeToneList() {
    std::vector<std::string> list(Tone_Last + 1);
    list[0] = "   OFF      ";
    for (int i = 1; i <= Ctcss_Last; ++i) {
        std::string t(Ctcss[i - 1]);
        // Codes 1..9 get three leading and four trailing blanks, 10..12 two and four, later ones
        // two and three: code 13 becomes "  100.0   ".
        list[i] = i <= 9 ? "   " + t + "    " : i <= 12 ? "  " + t + "    " : "  " + t + "   ";
    }
    for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i) {
        std::string t = "D" + std::string(Dcs[i - Ctcss_Last - 1]) + "N";
        // Codes up to 100 get two leading blanks, later ones one: code 51 becomes "  D023N   ".
        list[i] = (i <= 100 ? "  " : " ") + t + "   ";
    }
    // An inverted code is its normal code plus 106 and reuses the trimmed text with "N" replaced:
    // code 51 gives code 157 "D023I", with no blanks.
    for (int i = Ctcss_Last + 1; i <= Dcs_Last; ++i)
        list[i + Dcs_Inverted_Offset] = Trim(list[i]).substr(0, 4) + "I";
    return list;
}
}  // namespace

const std::vector<std::string>& Build_Tone_List() {
    // Built on the first call only; the returned reference stays valid for the rest of the run.
    static const std::vector<std::string> list = makeToneList();
    return list;
}

std::vector<std::string> toneChoices(bool chinese) {
    // Entry 0 takes the language's off word instead of the table's, so entry i still matches tone
    // code i over all 263 items.
    std::vector<std::string> items{std::string(Tone_Off.pick(chinese))};
    items.reserve(Tone_Last + 1);
    for (int i = 1; i <= Tone_Last; ++i) items.push_back(Trim(toneText(i)));
    return items;
}

}  // namespace rm7b
