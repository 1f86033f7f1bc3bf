// Channels as CSV: what export writes, that import takes it back unchanged,
// and how import tells a malformed text (refused whole) from rows the radio
// cannot hold (skipped) and values it takes in another form (warnings).

#include <gtest/gtest.h>

#include <algorithm>

#include "channels/channel_rules.h"
#include "files/csv_channels.h"
#include "files/csv_texts.h"
#include "image/numbers.h"
#include "image/tones.h"
#include "channels/channel_record.h"
#include "image/record_map.h"
#include "settings/model_rules.h"
#include "support/test_files.h"

using namespace rm7b;

namespace {

struct Chan_Spec {
    int n;
    // Frequencies in these specs are in 10 Hz units: 40002500 is exported as 400.025000 MHz.
    Freq10 rx;
    // Shift 0 is simplex, 1 is "+" and 2 is "-", as the exported Duplex column shows.
    int shift;
    Freq10 offset;
    int dec, enc;          // tone list index 0..262 (157.. inverted DCS)
    // high picks 5.0W over 1.0W, and wide picks FM over NFM, in the export.
    bool high, wide;
    const char* name;      // nullptr: no name
};

void put(Memory_Image& img, const Chan_Spec& c) {
    int n = c.n;
    // Frequencies are stored as BCD before the record is turned into a used channel by New_Chann.
    writeBcd(img, n, Chan::Rx, freq10ToBcd(c.rx));
    writeBcd(img, n, Chan::Offset, freq10ToBcd(c.offset));
    New_Chann(img, n);
    // An inverted DCS index is stored as the normal code byte plus an inverted flag. Index 157
    // (D023I) becomes byte 51 (D023N) with the flag set.
    auto tone = [](int index) { return index > Dcs_Last ? index - Dcs_Inverted_Offset : index; };
    img(n, Chan::Dec_Code) = static_cast<std::uint8_t>(tone(c.dec));
    img(n, Chan::Enc_Code) = static_cast<std::uint8_t>(tone(c.enc));
    setBits(img, n, Chan::Dec_Inv, c.dec > Dcs_Last);
    setBits(img, n, Chan::Enc_Inv, c.enc > Dcs_Last);
    setBits(img, n, Chan::Power, c.high);
    setBits(img, n, Chan::Wide, c.wide);
    setBits(img, n, Chan::Shift, c.shift);
    // A spec with no name leaves the name as New_Chann set it.
    if (c.name) Commit_Name(img, n, c.name);
}

Memory_Image base() { return startImage(1); }  // UHF, working range 400..470 MHz

// Tone list indexes: 19 = 123.0 Hz, 20 = 127.3 Hz, 51 = D023N, 60 = D051N,
// 61 = D053N, 157 = D023I, 170 = D071I, 262 = D754I.
const Chan_Spec Channels[] = {
    {1, 40002500, 0, 0, 0, 0, true, true, "RPT1"},
    {2, 43950000, 2, 500000, 0, 19, true, true, nullptr},      // encode CTCSS only, minus 5 MHz
    {3, 43912500, 1, 760000, 19, 19, false, false, "AB-*"},    // same CTCSS both ways
    {4, 44600625, 0, 0, 51, 51, true, true, nullptr},          // same DCS, normal
    {5, 44601875, 0, 0, 157, 51, true, false, nullptr},        // same DCS code, receive inverted
    {7, 45000000, 0, 0, 20, 19, true, true, nullptr},          // Tone->Tone
    {8, 45010000, 0, 0, 60, 19, true, true, nullptr},          // Tone->DTCS
    {9, 45020000, 0, 0, 19, 262, true, true, nullptr},         // DTCS->Tone, transmit inverted
    {10, 45030000, 0, 0, 19, 0, true, true, nullptr},          // ->Tone
    {11, 45040000, 0, 0, 170, 0, true, true, nullptr},         // ->DTCS inverted
    {12, 45050000, 0, 0, 0, 60, true, true, nullptr},          // DTCS->
    {13, 45060000, 0, 0, 61, 60, true, true, "_+ 9"},          // DTCS->DTCS
    {128, 46999375, 1, 100, 0, 0, false, true, "Z"},           // last channel, 1 kHz offset
};

// The channels above on a fresh image of `model`; for VHF their receive
// frequencies are moved into 136..174 MHz.
Memory_Image fixture(int model = 1) {
    Memory_Image img = startImage(model);
    for (Chan_Spec c : Channels) {
        // Maps 400..470 MHz onto 136..171 MHz before snapping to the raster. Channel 1's 40002500
        // becomes 13600000 + 2500 ÷ 2 = 13601250, that is 136.0125 MHz, before the snap.
        if (model == 0) c.rx = snapToRaster(13600000 + (c.rx - 40000000) / 2);
        put(img, c);
    }
    return img;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    // Splits the export at each CR LF. Because every exported line ends with CR LF, no empty last
    // element is produced.
    for (std::size_t at = 0; at < text.size();) {
        auto end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

std::string field(const std::string& line, int index) {
    std::size_t at = 0;
    // Skips index commas to reach the cell. Quoting is not handled, which is enough for exported
    // lines whose cells hold no commas.
    for (int i = 0; i < index; ++i) at = line.find(',', at) + 1;
    return line.substr(at, line.find(',', at) - at);
}

std::vector<std::string> described(const std::vector<Csv_Note>& notes, bool zh = false) {
    std::vector<std::string> out;
    // Each note is rendered with its line and column, in English unless zh is set.
    for (const auto& n : notes) out.push_back(describe(n, zh));
    return out;
}

// Every note of the plan's rows, in order.
std::vector<std::string> rowNotes(const Csv_Plan& plan) {
    std::vector<std::string> out;
    for (const auto& r : plan.rows)
        for (const auto& n : r.notes) out.push_back(describe(n));
    return out;
}

// Plans and applies; the image changes only when the plan can be applied.
Csv_Plan importInto(std::string_view csv, Memory_Image& img, Csv_Options options = {}) {
    // An applied plan writes exactly its imported rows. A refused plan must write none, which is
    // checked by applyCsvPlan returning 0.
    Csv_Plan plan = planCsvImport(csv, img, options);
    EXPECT_EQ(applyCsvPlan(plan, img), plan.refusal == Csv_Refusal::None ? plan.imported : 0);
    return plan;
}

// The export header has 21 columns. Location is cell 0, Name 1, Frequency 2, Duplex 3 and Offset
// 4; Tone through CrossMode are cells 5 to 11, Mode is 12, TStep 13 and Power 15.
const std::string Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,"
    "TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// A CHIRP row: location, name, frequency, then the cells from Duplex on.
std::string row(const std::string& loc, const std::string& freq, const std::string& rest) {
    // The name cell is always "N", a name the radio stores as it is.
    return loc + ",N," + freq + "," + rest;
}
// The cells from Duplex on for a simplex, tone-free, FM, 5.0W channel.
const std::string Plain = ",0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,";

}  // namespace

// --- export ---------------------------------------------------------------------------

TEST(CsvExport, OneLinePerUsedChannelInTheSharedLayout) {
    auto out = lines(exportCsv(fixture()));
    // One header line plus one line per spec; the empty channel 6 has no line.
    ASSERT_EQ(out.size(), 1u + std::size(Channels));
    EXPECT_EQ(out[0], Header);
    EXPECT_EQ(out[1], "1,RPT1,400.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,");
    // Channel 2 encodes 123.0 Hz only, so Tone is "Tone", and the offset of 500000 × 10 Hz is
    // exported as "-" 5.000000.
    EXPECT_EQ(out[2], "2,,439.500000,-,5.000000,Tone,123.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,");
    // 469.99375 MHz is not a multiple of 5 kHz, so TStep is 6.25, while 400.025 above takes 5.00.
    // A spec with high false gives 1.0W.
    EXPECT_EQ(out[13], "128,Z,469.993750,+,0.001000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,1.0W,,,,,");
}

TEST(CsvExport, ToneColumnsForEveryCombination) {
    // Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode
    const char* expected[] = {
        ",88.5,88.5,023,NN,023,Tone->Tone",
        "Tone,123.0,88.5,023,NN,023,Tone->Tone",
        "TSQL,88.5,123.0,023,NN,023,Tone->Tone",
        "DTCS,88.5,88.5,023,NN,023,Tone->Tone",
        "DTCS,88.5,88.5,023,NR,023,Tone->Tone",
        "Cross,123.0,127.3,023,NN,023,Tone->Tone",
        "Cross,123.0,88.5,023,NN,051,Tone->DTCS",
        "Cross,88.5,123.0,754,RN,023,DTCS->Tone",
        "Cross,88.5,123.0,023,NN,023,->Tone",
        "Cross,88.5,88.5,023,NR,071,->DTCS",
        "Cross,88.5,88.5,051,NN,023,DTCS->",
        "Cross,88.5,88.5,051,NN,053,DTCS->DTCS",
    };
    auto out = lines(exportCsv(fixture()));
    // expected[i] describes the spec for channels 1, 2, 3, 4, 5, 7 and so on up to 13, which
    // export on line i + 1.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        std::string tones;
        // Joins cells 5 to 11: Tone through CrossMode.
        for (int f = 5; f <= 11; ++f) tones += (f == 5 ? "" : ",") + field(out[i + 1], f);
        EXPECT_EQ(tones, expected[i]) << out[i + 1];
    }
    EXPECT_EQ(field(out[3], 12), "NFM");
    EXPECT_EQ(field(out[3], 15), "1.0W");
    EXPECT_EQ(field(out[3], 1), "AB-*");
}

// --- round trip -----------------------------------------------------------------------

TEST(CsvRoundTrip, UsedChannelsComeBackAsTheSameRecordsOnAFreshImageOfEitherModel) {
    for (int model : {0, 1}) {
        Memory_Image source = fixture(model), target = startImage(model);
        // The export of a fixture is imported into a fresh image of the same model.
        Csv_Plan plan = importInto(exportCsv(source), target);
        ASSERT_FALSE(plan.error) << describe(*plan.error);
        EXPECT_EQ(rowNotes(plan), std::vector<std::string>{}) << model;
        EXPECT_EQ(plan.imported, static_cast<int>(std::size(Channels)));
        // The whole image must match, not only the channel rows, so nothing the records hold is
        // lost on the way out and back.
        EXPECT_EQ(target, source) << "model " << model;
    }
}

TEST(CsvRoundTrip, ImportReplacesOnlyTheListedChannels) {
    Memory_Image source = fixture();
    Memory_Image target = base();
    target(200, 3) = 0x12;  // something of the base no channel touches
    // Channel 6 is not in the CSV and must keep its record.
    put(target, {6, 41000000, 0, 0, 0, 0, true, true, "KEEP"});
    // Channel 2 is in the CSV and gets the source record, replacing "GONE".
    put(target, {2, 41100000, 0, 0, 0, 0, true, true, "GONE"});
    target(2, Chan::Flags) |= 0x04;  // a bit no editor gives a meaning: kept
    Memory_Image before = target;
    Csv_Plan plan = importInto(exportCsv(source), target);
    ASSERT_EQ(plan.refusal, Csv_Refusal::None);
    // The loop covers every record of the image, including those that hold no channel.
    for (int rec = 0; rec < Record_Count; ++rec) {
        bool listed = std::any_of(std::begin(Channels), std::end(Channels), [&](const Chan_Spec& c) { return c.n == rec; });
        Record want = listed ? source.record(rec) : before.record(rec);
        // The 0x04 flag set on channel 2 survives even though the rest of its record is replaced.
        if (rec == 2) want[Chan::Flags] |= 0x04;
        EXPECT_EQ(target.record(rec), want) << "record " << rec;
    }
}

// --- tones ------------------------------------------------------------------------------

TEST(CsvImport, EveryToneModeCrossModeAndPolarityIntoTheRecordAndBackOut) {
    // Tone list indexes as in Channels: 0 off, 1..50 CTCSS (9 = 88.5, 13 = 100.0,
    // 19 = 123.0), 51.. DCS normal (51 = 023, 60 = 051, 64 = 071), 157.. inverted.
    struct Case {
        const char* tones;  // Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode
        int dec, enc;
        const char* exported;  // the same columns as export writes them back
    } const cases[] = {
        {",100.0,123.0,071,RR,051,DTCS->", 0, 0, ",88.5,88.5,023,NN,023,Tone->Tone"},
        {"Tone,100.0,123.0,071,RR,051,DTCS->", 0, 13, "Tone,100.0,88.5,023,NN,023,Tone->Tone"},
        {"TSQL,100.0,123.0,071,RR,051,DTCS->", 19, 19, "TSQL,88.5,123.0,023,NN,023,Tone->Tone"},
        {"DTCS,100.0,123.0,071,NN,051,Tone->", 64, 64, "DTCS,88.5,88.5,071,NN,071,Tone->Tone"},
        {"DTCS,100.0,123.0,071,NR,051,Tone->", 64 + 106, 64, "DTCS,88.5,88.5,071,NR,071,Tone->Tone"},
        {"DTCS,100.0,123.0,071,RN,051,Tone->", 64, 64 + 106, "DTCS,88.5,88.5,071,RN,071,Tone->Tone"},
        {"DTCS,100.0,123.0,071,RR,051,Tone->", 64 + 106, 64 + 106, "DTCS,88.5,88.5,071,RR,071,Tone->Tone"},
        {"Cross,100.0,123.0,071,RR,051,Tone->Tone", 19, 13, "Cross,100.0,123.0,023,NN,023,Tone->Tone"},
        {"Cross,100.0,123.0,071,RR,051,Tone->DTCS", 60 + 106, 13, "Cross,100.0,88.5,023,NR,051,Tone->DTCS"},
        {"Cross,100.0,123.0,071,RN,051,DTCS->Tone", 19, 64 + 106, "Cross,88.5,123.0,071,RN,023,DTCS->Tone"},
        {"Cross,100.0,123.0,071,NR,051,DTCS->Tone", 19, 64, "Cross,88.5,123.0,071,NN,023,DTCS->Tone"},
        {"Cross,100.0,123.0,071,RR,051,->Tone", 19, 0, "Cross,88.5,123.0,023,NN,023,->Tone"},
        {"Cross,100.0,123.0,071,NR,051,->DTCS", 60 + 106, 0, "Cross,88.5,88.5,023,NR,051,->DTCS"},
        {"Cross,100.0,123.0,071,RN,051,DTCS->", 0, 64 + 106, "Cross,88.5,88.5,071,RN,023,DTCS->"},
        {"Cross,100.0,123.0,071,NR,051,DTCS->DTCS", 60 + 106, 64, "Cross,88.5,88.5,071,NR,051,DTCS->DTCS"},
        {"Cross,100.0,123.0,071,RN,071,DTCS->DTCS", 64, 64 + 106, "DTCS,88.5,88.5,071,RN,071,Tone->Tone"},
        {"Cross,100.0,123.0,071,RR,051,Tone->", 0, 13, "Tone,100.0,88.5,023,NN,023,Tone->Tone"},
        {"cross,100.0,123.0,071,rn,051,dtcs->tone", 19, 64 + 106, "Cross,88.5,123.0,071,RN,023,DTCS->Tone"},
    };
    // Rebuilds channel 1's tone list index from its code byte, adding the inverted offset only for
    // a DCS byte (past the CTCSS range) whose flag is set.
    auto index = [](const Memory_Image& img, Bits inv, int byte) {
        return img(1, byte) + (img(1, byte) > Ctcss_Last && getBits(img, 1, inv) ? Dcs_Inverted_Offset : 0);
    };
    for (const auto& c : cases) {
        Memory_Image img = base();
        // Each case becomes one full row on channel 1 at 446 MHz, with FM and 5.0W around the tone
        // cells.
        Csv_Plan plan = importInto(Header + "\n1,,446.000000,,0.000000," + c.tones + ",FM,5.00,,5.0W,,,,,\n", img);
        ASSERT_EQ(plan.refusal, Csv_Refusal::None) << c.tones << (plan.error ? describe(*plan.error) : "");
        // The cases show which cells each mode reads. An empty Tone leaves both ways off. Tone
        // encodes rToneFreq only. TSQL uses cToneFreq both ways. DTCS uses DtcsCode both ways, and
        // the first polarity letter inverts transmit and the second inverts receive: NR sets
        // decode to 64 + 106. Cross reads cToneFreq or RxDtcsCode for receive.
        EXPECT_EQ(index(img, Chan::Dec_Inv, Chan::Dec_Code), c.dec) << c.tones;
        EXPECT_EQ(index(img, Chan::Enc_Inv, Chan::Enc_Code), c.enc) << c.tones;
        std::string line = lines(exportCsv(img))[1], tones;
        for (int f = 5; f <= 11; ++f) tones += (f == 5 ? "" : ",") + field(line, f);
        // Export may read back a simpler mode than was imported. Cross DTCS->DTCS with equal codes
        // becomes DTCS, and Cross Tone-> becomes Tone.
        EXPECT_EQ(tones, c.exported) << c.tones;
    }
}

// --- the file's form --------------------------------------------------------------------

TEST(CsvImport, SpreadsheetAndOlderForms) {
    // A BOM, quoted headers in another order and case, an unknown column,
    // comment and blank lines, LF and CR LF, a short row, quoted cells.
    std::string csv =
        "\xEF\xBB\xBF# exported from a spreadsheet\r\n"
        "\"frequency\",Location,\"Name\",Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,MODE,Power,Extra,Notes\n"
        "\n"
        "  # a comment line, \"quotes\" and all\r\n"
        "\"446.006250\",5,\"A B\",split,446.506250,TSQL,88.5,\"67.00\",023,NN,023,Tone->Tone,NFM,Low,x,y\n"
        "410,6,,, 0 ,DTCS,,,25,RR,,,FM,High\r\n"
        "420.5,7\n";
    Memory_Image img = base();
    Csv_Plan plan = importInto(csv, img);
    ASSERT_FALSE(plan.error) << describe(*plan.error);
    EXPECT_EQ(described(plan.notices), (std::vector<std::string>{"line 2: unknown columns are ignored: Extra, Notes",
                                                                  "line 7, Power: empty Power cells are taken as High power (1 in all)"}));
    // The split 446.50625 against the receive 446.00625 is stored as an offset of +0.5 MHz, with a
    // warning.
    EXPECT_EQ(rowNotes(plan), std::vector<std::string>{"line 5, Duplex: split to 446.506250 is stored as offset +0.500000 MHz"});
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_EQ(plan.rows[0].line, 5);
    EXPECT_EQ(plan.rows[2].line, 7);
    auto row5 = fillRowTexts(img, 5, false);
    EXPECT_EQ(row5[Col::Rx], "446.00625");
    EXPECT_EQ(row5[Col::Tx], "446.50625");
    // The quoted "67.00" is read under TSQL for both ways, so decode and encode both show 67.0.
    EXPECT_EQ(Trim(row5[Col::Dec]), "67.0");
    EXPECT_EQ(row5[Col::Enc], row5[Col::Dec]);
    EXPECT_EQ(row5[Col::Name], "A B");
    EXPECT_EQ(row5[Col::Wide], "Narrow");
    EXPECT_EQ(row5[Col::Power], "Low");
    auto row6 = fillRowTexts(img, 6, false);
    EXPECT_EQ(row6[Col::Tx], "410.00000");
    // The code "25" without leading zeros is read as 025, and RR inverts both ways. The Offset " 0
    // " with spaces is read as zero.
    EXPECT_EQ(row6[Col::Dec], "D025I");
    EXPECT_EQ(row6[Col::Enc], "D025I");
    auto row7 = fillRowTexts(img, 7, false);
    EXPECT_EQ(row7[Col::Rx], "420.50000");
    EXPECT_EQ(row7[Col::Power], "High");
    // A row without tone cells gets no tones and High power.
    EXPECT_EQ(row7[Col::Dec], "OFF");
}

TEST(CsvImport, WithoutALocationColumnRowsGoInFileOrderFromChannelOne) {
    Memory_Image img = base();
    Csv_Plan plan = importInto("Frequency,Name\n446.1,A\n145.5,B\n446.2,C\n", img);
    ASSERT_EQ(plan.refusal, Csv_Refusal::None);
    // The only notice is about the missing Power column; the skipped row's reason is a row note,
    // not a notice.
    EXPECT_EQ(plan.notices.size(), 1u) << "no Power column";
    std::vector<int> channels;
    for (const auto& r : plan.rows) channels.push_back(r.channel);
    // 145.5 MHz is skipped with channel 0 and does not use up a channel, so the next row takes
    // channel 2.
    EXPECT_EQ(channels, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(fillRowTexts(img, 2, false)[Col::Name], "C");
    // Only two rows can be held, so channel 3 stays unused.
    EXPECT_TRUE(!channelUsed(img, 3));
}

TEST(CsvImport, PlanRowsCarryWhatAPreviewShows) {
    std::string csv = Header + "\n" + "3,abc,446.0033,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n" +
                      "9,Far,145.5,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n" +
                      "4,OK,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n";
    const Memory_Image img = base();
    Csv_Plan plan = planCsvImport(csv, img);
    ASSERT_EQ(plan.rows.size(), 3u);
    const auto& a = plan.rows[0];
    EXPECT_EQ(a.line, 2);
    EXPECT_EQ(a.location, "3");
    EXPECT_EQ(a.channel, 3);
    EXPECT_EQ(a.name, "ABC");
    // rx is in 10 Hz units: 446.0033 is snapped to 44600000, which is 446.000000 MHz.
    EXPECT_EQ(a.rx, 44600000);
    EXPECT_EQ(a.outcome, Csv_Outcome::Changed);
    EXPECT_EQ(described(a.notes), (std::vector<std::string>{
                                      "line 2, Frequency: 446.003300 is stored as 446.000000 (5 or 6.25 kHz steps)",
                                      "line 2, Name: \"abc\" is stored as \"ABC\""}));
    const auto& b = plan.rows[1];
    EXPECT_EQ(b.channel, 0);
    // A skipped row keeps its name as the file gives it, without upper-casing.
    EXPECT_EQ(b.name, "Far");
    EXPECT_EQ(b.rx, 14550000);
    EXPECT_EQ(b.outcome, Csv_Outcome::Skipped);
    EXPECT_EQ(plan.rows[2].outcome, Csv_Outcome::Imported);
    EXPECT_EQ(std::pair(plan.imported, plan.skipped), std::pair(2, 1));

    // The planned record is what applying stores.
    Memory_Image out = img;
    EXPECT_EQ(applyCsvPlan(plan, out), 2);
    // Applying stores exactly the record the plan built for the row.
    EXPECT_EQ(out.record(3), a.record);
    EXPECT_EQ(fillRowTexts(out, 3, false)[Col::Rx], "446.00000");
}

// --- values taken in another form ---------------------------------------------------------

TEST(CsvImport, ChangedValuesAreTakenWithAWarningNamingTheLine) {
    struct Case {
        std::string cells;  // Name,Frequency,Duplex,Offset
        std::vector<std::string> warnings;
        const char* rx;
        const char* tx;
        const char* name;
    } const cases[] = {
        {"N,446.1,off,0", {"line 2, Duplex: \"off\" is stored as simplex: the radio cannot forbid transmitting on a channel"},
         "446.10000", "446.10000", "N"},
        {"N,446.1,split,441.1", {"line 2, Duplex: split to 441.100000 is stored as offset -5.000000 MHz"},
         "446.10000", "441.10000", "N"},
        {"N,446.1,split,446.1", {"line 2, Duplex: split to 446.100000 is the receive frequency: stored as simplex"},
         "446.10000", "446.10000", "N"},
        {"N,446.0033,,0", {"line 2, Frequency: 446.003300 is stored as 446.000000 (5 or 6.25 kHz steps)"},
         "446.00000", "446.00000", "N"},
        {"N,446.0000001,+,0.6000004",
         {"line 2, Frequency: 446.0000001 is stored as 446.000000 (the radio keeps 10 Hz steps)",
          "line 2, Offset: 0.6000004 is stored as 0.600000 (the radio keeps 10 Hz steps)"},
         "446.00000", "446.60000", "N"},
        {"abc,446.1,,0", {"line 2, Name: \"abc\" is stored as \"ABC\""}, "446.10000", "446.10000", "ABC"},
        {"TOOLONG,446.1,,0", {"line 2, Name: \"TOOLONG\" is stored as \"TOOLO\""}, "446.10000", "446.10000", "TOOLO"},
        {"Ä#1,446.1,,0", {"line 2, Name: \"Ä#1\" is stored as \"1\""}, "446.10000", "446.10000", "1"},
        {"\"a,b.c-d\",446.1,,0", {"line 2, Name: \"a,b.c-d\" is stored as \"ABC-D\""}, "446.10000", "446.10000", "ABC-D"},
        {"x  y z!,446.1,,0", {"line 2, Name: \"x  y z!\" is stored as \"X  Y\""}, "446.10000", "446.10000", "X  Y"},
        {"  OK  ,446.1,,0", {}, "446.10000", "446.10000", "OK"},
        {"_+ 9*,446.1,,0", {}, "446.10000", "446.10000", "_+ 9*"},
    };
    for (const auto& c : cases) {
        Memory_Image img = base();
        Csv_Plan plan = importInto("Location,Name,Frequency,Duplex,Offset,Power\n1," + c.cells + ",High\n", img);
        ASSERT_EQ(plan.refusal, Csv_Refusal::None) << c.cells << (plan.error ? describe(*plan.error) : "");
        EXPECT_EQ(rowNotes(plan), c.warnings) << c.cells;
        EXPECT_EQ(plan.rows[0].outcome, c.warnings.empty() ? Csv_Outcome::Imported : Csv_Outcome::Changed);
        auto r = fillRowTexts(img, 1, false);
        EXPECT_EQ(r[Col::Rx], c.rx) << c.cells;
        EXPECT_EQ(r[Col::Tx], c.tx) << c.cells;
        EXPECT_EQ(r[Col::Name], c.name) << c.cells;
    }
}

// --- malformed: refused whole --------------------------------------------------------------

TEST(CsvImport, AMalformedTextIsRefusedWholeNamingLineAndColumn) {
    struct Case {
        std::string bad;  // line 3, after a good line 2
        const char* expected;
    } const cases[] = {
        {row("x", "400.1", Plain), "line 3, Location: \"x\" is not a channel number"},
        {row("1.5", "400.1", Plain), "line 3, Location: \"1.5\" is not a channel number"},
        {row("", "400.1", Plain), "line 3, Location: the cell is empty"},
        {row("1", "400.1", Plain), "line 3, Location: channel 1 is already given on line 2"},
        {row("5", "4OO.1", Plain), "line 3, Frequency: \"4OO.1\" is not a frequency in MHz"},
        {row("5", "-400", Plain), "line 3, Frequency: \"-400\" is not a frequency in MHz"},
        {row("5", "", Plain), "line 3, Frequency: the cell is empty"},
        {row("0", "x", Plain), "line 3, Frequency: \"x\" is not a frequency in MHz"},  // even on a row that would be skipped
        {row("5", "401", "-,x,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: \"x\" is not a frequency in MHz"},
        {row("5", "401", "+,,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"), "line 3, Offset: the cell is empty"},
        {row("5", "401", "on,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Duplex: \"on\" is not a duplex (\"\", +, -, split, off)"},
        {row("5", "401", ",0,DCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Tone: \"DCS\" is not a tone mode (\"\", Tone, TSQL, DTCS, TSQL-R, DTCS-R, Cross)"},
        {row("5", "401", ",0,,88.5Hz,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, rToneFreq: \"88.5Hz\" is not a tone in Hz"},  // even where the tone mode does not use it
        {row("5", "401", ",0,TSQL,88.5,,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"), "line 3, cToneFreq: the cell is empty"},
        {row("5", "401", ",0,DTCS,88.5,88.5,D23,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, DtcsCode: \"D23\" is not a DCS code"},
        {row("5", "401", ",0,DTCS,88.5,88.5,023,NX,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, DtcsPolarity: \"NX\" is not two letters N or R"},
        {row("5", "401", ",0,DTCS,88.5,88.5,023,,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, DtcsPolarity: the cell is empty"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,023,DTCS->DCS,FM,5.00,,High,,,,,"),
         "line 3, CrossMode: \"DTCS->DCS\" is not a cross mode"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,023,->,FM,5.00,,High,,,,,"), "line 3, CrossMode: \"->\" is not a cross mode"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,023,,FM,5.00,,High,,,,,"), "line 3, CrossMode: the cell is empty"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,x,Tone->DTCS,FM,5.00,,High,,,,,"),
         "line 3, RxDtcsCode: \"x\" is not a DCS code"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,Medium,,,,,"),
         "line 3, Power: \"Medium\" is not a power (High, Low or watts)"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,-5W,,,,,"),
         "line 3, Power: \"-5W\" is not a power (High, Low or watts)"},
        {"5,\"N,401", "line 3: a quoted cell is not closed"},
    };
    for (const auto& c : cases) {
        // CR LF line ends and a good first row surround the bad row.
        std::string csv = Header + "\r\n" + row("1", "400.1", Plain) + "\r\n" + c.bad + "\r\n";
        Memory_Image img = base(), before = img;
        Csv_Plan plan = importInto(csv, img);
        ASSERT_TRUE(plan.error) << c.bad;
        EXPECT_EQ(describe(*plan.error), c.expected);
        // A malformed text refuses the whole file: there are no rows in the plan and the image
        // keeps every byte.
        EXPECT_EQ(plan.refusal, Csv_Refusal::Malformed);
        EXPECT_TRUE(plan.rows.empty());
        EXPECT_EQ(img, before) << c.bad;
    }
}

TEST(CsvImport, AHeaderThatCannotBeReadIsRefused) {
    const std::pair<std::string, const char*> cases[] = {
        {"Name,Location\nA,1\n", "line 1, Frequency: the header has no such column"},
        {"Location,Frequency,Mode,frequency\n1,400,FM,401\n", "line 1, Frequency: the header names this column twice"},
        {"", "line 1: there is no header line"},
        {"# only a comment\r\n\r\n", "line 1: there is no header line"},
        {"Location,Frequency,Tone\n1,446,Tone\n", "line 2, rToneFreq: the column is missing"},
        {"Location,Frequency,Duplex\n1,446,-\n", "line 2, Offset: the column is missing"},
    };
    for (const auto& [csv, expected] : cases) {
        Memory_Image img = base(), before = img;
        Csv_Plan plan = importInto(csv, img);
        ASSERT_TRUE(plan.error) << csv;
        EXPECT_EQ(describe(*plan.error), expected);
        EXPECT_EQ(img, before);
    }
}

// --- rows the radio cannot hold: skipped ----------------------------------------------------

TEST(CsvImport, ARowTheRadioCannotHoldIsSkippedWithItsReason) {
    struct Case {
        std::string bad;  // line 3
        const char* reason;  // empty: imported after all
    } const cases[] = {
        {row("0", "400.1", Plain), "line 3, Location: channel 0 is outside 1 to 128"},
        {row("129", "400.1", Plain), "line 3, Location: channel 129 is outside 1 to 128"},
        {row("-1", "400.1", Plain), "line 3, Location: channel -1 is outside 1 to 128"},
        {row("5", "399.99", Plain), "line 3, Frequency: receive frequency 399.990000 is outside the working range 400 to 470 MHz"},
        {row("5", "471", Plain), "line 3, Frequency: receive frequency 471.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "400", Plain), ""},     // both limits included, in whole MHz
        {row("5", "470.99", Plain), ""},
        {row("5", "469", "+,5,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: transmit frequency 474.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "401", "-,5,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: transmit frequency 396.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "401", "-,405,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: transmit frequency 0.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "446", "split,146.52,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: transmit frequency 146.520000 is outside the working range 400 to 470 MHz"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,High,,,,,"),
         "line 3, Mode: the radio has no AM mode (only FM, NFM, Auto)"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,WFM,5.00,,High,,,,,"),
         "line 3, Mode: the radio has no WFM mode (only FM, NFM, Auto)"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,High,,,,,"),
         "line 3, Mode: the radio has no DV mode (only FM, NFM, Auto)"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,Auto,5.00,,High,,,,,"), ""},
        {row("5", "401", ",0,TSQL-R,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Tone: the radio has no reverse squelch (TSQL-R)"},
        {row("5", "401", ",0,DTCS-R,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Tone: the radio has no reverse squelch (DTCS-R)"},
        {row("5", "401", ",0,Tone,88.6,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, rToneFreq: 88.6 Hz is not a CTCSS tone of the radio"},
        {row("5", "401", ",0,TSQL,88.5,69.4,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, cToneFreq: 69.4 Hz is not a CTCSS tone of the radio"},
        {row("5", "401", ",0,DTCS,88.5,88.5,024,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, DtcsCode: 024 is not a DCS code of the radio"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,999,Tone->DTCS,FM,5.00,,High,,,,,"),
         "line 3, RxDtcsCode: 999 is not a DCS code of the radio"},
        {row("5", "401", ",0,Cross,88.5,88.55,023,NN,023,DTCS->Tone,FM,5.00,,High,,,,,"),
         "line 3, cToneFreq: 88.55 Hz is not a CTCSS tone of the radio"},
        // Only the values the tone mode uses are looked up.
        {row("5", "401", ",0,Tone,88.5,88.6,024,NN,999,Tone->Tone,FM,5.00,,High,,,,,"), ""},
        {row("5", "401", ",0,Cross,69.4,88.5,023,NN,999,DTCS->Tone,FM,5.00,,High,,,,,"), ""},
        {row("5", "401", ",0,,1.5,2.5,999,NN,024,Tone->Tone,FM,5.00,,High,,,,,"), ""},
    };
    for (const auto& c : cases) {
        std::string csv = Header + "\r\n" + row("1", "400.1", Plain) + "\r\n" + c.bad + "\r\n";
        Memory_Image img = base(), before = img;
        Csv_Plan plan = importInto(csv, img);
        ASSERT_FALSE(plan.error) << c.bad << "\n" << describe(*plan.error);
        ASSERT_EQ(plan.rows.size(), 2u);
        EXPECT_EQ(plan.rows[0].outcome, Csv_Outcome::Imported);
        EXPECT_FALSE(!channelUsed(img, 1));
        bool skipped = *c.reason != '\0';
        EXPECT_EQ(plan.rows[1].outcome == Csv_Outcome::Skipped, skipped) << c.bad;
        EXPECT_EQ(plan.skipped, skipped ? 1 : 0);
        if (skipped) {
            EXPECT_EQ(rowNotes(plan), std::vector<std::string>{c.reason}) << c.bad;
            // A skipped row has channel 0 and writes nothing: channels 2 to 128 keep their
            // records.
            EXPECT_EQ(plan.rows[1].channel, 0);
            for (int n = 2; n <= Channel_Count; ++n) EXPECT_EQ(img.record(n), before.record(n)) << c.bad;
        }
    }
}

TEST(CsvImport, StrictRefusesAnySkipAndAFileWithNothingToHoldWritesNothing) {
    std::string csv = Header + "\n" + row("1", "446.1", Plain) + "\n" + row("2", "146.52", Plain) + "\n";
    Memory_Image img = base(), before = img;
    // Strict mode turns one skipped row into a refusal of the whole file, while still counting
    // what would be imported and skipped.
    Csv_Plan plan = importInto(csv, img, {.first = 0, .strict = true});
    EXPECT_EQ(plan.refusal, Csv_Refusal::Strict);
    EXPECT_FALSE(plan.error);
    EXPECT_EQ(std::pair(plan.imported, plan.skipped), std::pair(1, 1));
    EXPECT_EQ(img, before);

    // Every row is skipped, so the file holds nothing the radio can take.
    plan = importInto(Header + "\n" + row("2", "146.52", Plain) + "\n", img);
    EXPECT_EQ(plan.refusal, Csv_Refusal::Nothing_Held);
    EXPECT_EQ(plan.skipped, 1);
    // A header with no rows is refused the same way.
    plan = importInto(Header + "\n", img);
    EXPECT_EQ(plan.refusal, Csv_Refusal::Nothing_Held);
    EXPECT_EQ(img, before);

    // Strict mode with no skipped row imports normally.
    plan = importInto(Header + "\n" + row("1", "446.1", Plain) + "\n", img, {.first = 0, .strict = true});
    EXPECT_EQ(plan.refusal, Csv_Refusal::None);
    EXPECT_FALSE(!channelUsed(img, 1));
}

// --- placing from a channel -----------------------------------------------------------------

TEST(CsvImport, FirstChannelPlacesTheRowsThatCanBeHeldInFileOrder) {
    // Locations numbered from 0, scattered, given twice and not numbers at all:
    // placed from channel N they are not read.
    std::string csv = Header + "\n" + row("0", "446.1", Plain) + "\n" + row("77", "146.52", Plain) + "\n" +
                      row("x", "446.2", Plain) + "\n" + row("0", "446.3", Plain) + "\n";
    // With first set, Location is not read at all. Duplicate, out-of-range and non-numeric
    // locations cause no error, and rows take channels from first in file order, with skipped rows
    // taking none.
    struct Case {
        int first;
        std::vector<int> channels;  // per row, 0 skipped
        std::vector<std::string> notes;
    } const cases[] = {
        {1, {1, 0, 2, 3}, {"line 3, Frequency: receive frequency 146.520000 is outside the working range 400 to 470 MHz"}},
        {127, {127, 0, 128, 0},
         {"line 3, Frequency: receive frequency 146.520000 is outside the working range 400 to 470 MHz",
          "line 5: no channel is left after channel 128"}},
        {128, {128, 0, 0, 0},
         {"line 3, Frequency: receive frequency 146.520000 is outside the working range 400 to 470 MHz",
          "line 4: no channel is left after channel 128", "line 5: no channel is left after channel 128"}},
    };
    for (const auto& c : cases) {
        Memory_Image img = base();
        Csv_Plan plan = importInto(csv, img, {.first = c.first});
        ASSERT_FALSE(plan.error) << describe(*plan.error);
        std::vector<int> channels;
        for (const auto& r : plan.rows) channels.push_back(r.channel);
        EXPECT_EQ(channels, c.channels) << c.first;
        EXPECT_EQ(rowNotes(plan), c.notes) << c.first;
        EXPECT_EQ(plan.rows[2].location, "x");
        // The first row always lands on the first channel.
        EXPECT_EQ(fillRowTexts(img, c.first, false)[Col::Rx], "446.10000");
    }
}

// --- power ------------------------------------------------------------------------------------

TEST(CsvImport, PowerWordsAndWattsOnALogScale) {
    struct Case {
        const char* power;
        bool high;
    } const cases[] = {
        {"High", true}, {"low", false}, {"H", true}, {"l", false},   {"5W", true},    {"5.0W", true},
        {"1.0W", false}, {"2W", false}, {"2.2W", false}, {"2.23W", false}, {"2.24W", true}, {"2.5W", true},
        {"0.5 W", false}, {"50W", true}, {"5", true},   {"0.01w", false}, {"0W", false}, {"", true},
    };
    std::string csv = "Location,Frequency,Power\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        csv += std::to_string(i + 1) + ",446.1,\"" + cases[i].power + "\"\n";
    Memory_Image img = base();
    Csv_Plan plan = importInto(csv, img);
    ASSERT_FALSE(plan.error) << describe(*plan.error);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(getBits(img, static_cast<int>(i) + 1, Chan::Power), cases[i].high) << cases[i].power;
    // Empty cells yield one notice with their count.
    EXPECT_EQ(described(plan.notices),
              std::vector<std::string>{"line 19, Power: empty Power cells are taken as High power (1 in all)"});

    // Without a Power column every channel is taken as High, with a single header notice.
    plan = importInto("Location,Frequency\n1,446.1\n2,446.2\n", img);
    EXPECT_EQ(described(plan.notices),
              std::vector<std::string>{"line 1: there is no Power column: every channel is taken as High power"});
    EXPECT_EQ(getBits(img, 2, Chan::Power), 1);
}

// --- fixtures in CHIRP's layout -------------------------------------------------------------

TEST(CsvFixtures, ChirpListsImportAsTheRadioCanHoldThem) {
    struct Case {
        const char* file;
        int model;
        int first;
        int imported, skipped;
        int channel;            // one channel to look at
        // The row's cells are trimmed and joined with "|". An unused channel gives "", so a
        // skipped channel reads as empty.
        const char* rowTexts;   // its row as the table draws it, cells joined by "|"; "" empty
    } const cases[] = {
        {"chirp_repeaters.csv", 1, 0, 12, 0, 3, "3|443.50000|448.50000|D754N|D754I|High|Wide|N3DCS"},
        {"chirp_repeaters.csv", 1, 0, 12, 0, 6, "6|449.92500|444.92500|D051I|110.9|High|Wide|RXDCS"},
        {"chirp_repeaters.csv", 1, 0, 12, 0, 12, "12|433.45000|438.45000|77.0|77.0|High|Narrow|HILLT"},
        {"chirp_repeaters.csv", 0, 0, 0, 12, 1, ""},
        {"chirp_frs_no_power.csv", 1, 0, 22, 0, 22, "22|462.72500|462.72500|OFF|OFF|High|Narrow|FRS 2"},
        {"chirp_pmr446_from_zero.csv", 1, 0, 15, 1, 15, "15|446.19375|446.19375|OFF|OFF|Low|Narrow|PMR16"},
        {"chirp_pmr446_from_zero.csv", 1, 1, 16, 0, 16, "16|446.19375|446.19375|OFF|OFF|Low|Narrow|PMR16"},
        {"chirp_mixed_band.csv", 1, 0, 3, 9, 9, "9|433.07500|433.07500|OFF|OFF|Low|Narrow|LPD1"},
        {"chirp_mixed_band.csv", 0, 0, 5, 7, 5, "5|162.55000|162.55000|OFF|OFF|High|Wide|WX1"},
        {"chirp_mixed_band.csv", 0, 1, 5, 7, 5, "5|145.23000|144.63000|OFF|103.5|High|Wide|2M RP"},
    };
    for (const auto& c : cases) {
        // RM7B_TEST_DATA names the directory of the fixture files; an empty read means the file is
        // missing.
        std::string csv = rm7b::test::readAll(std::string(RM7B_TEST_DATA) + "/" + c.file);
        ASSERT_FALSE(csv.empty()) << c.file;
        Memory_Image img = startImage(c.model);
        Csv_Plan plan = importInto(csv, img, {.first = c.first});
        std::string where = std::string(c.file) + " model " + std::to_string(c.model) + " first " + std::to_string(c.first);
        ASSERT_FALSE(plan.error) << where << ": " << describe(*plan.error);
        EXPECT_EQ(std::pair(plan.imported, plan.skipped), std::pair(c.imported, c.skipped)) << where;
        auto texts = fillRowTexts(img, c.channel, false);
        std::string joined;
        for (auto& t : texts) joined += (joined.empty() ? "" : "|") + Trim(t);
        if (!channelUsed(img, c.channel)) joined.clear();
        EXPECT_EQ(joined, c.rowTexts) << where;
    }
}

TEST(CsvFixtures, MixedBandListSaysWhyEachRowIsSkipped) {
    std::string csv = rm7b::test::readAll(std::string(RM7B_TEST_DATA) + "/chirp_mixed_band.csv");
    // On a VHF image every row gets its note, in line order. Name cuts and Duplex conversions are
    // listed beside the skip reasons.
    Memory_Image img = startImage(0);
    Csv_Plan plan = importInto(csv, img);
    EXPECT_EQ(rowNotes(plan),
              (std::vector<std::string>{
                  "line 2, Name: \"2M CALL\" is stored as \"2M CA\"",
                  "line 3, Frequency: receive frequency 446.000000 is outside the working range 136 to 174 MHz",
                  "line 6, Duplex: \"off\" is stored as simplex: the radio cannot forbid transmitting on a channel",
                  "line 7, Frequency: receive frequency 223.500000 is outside the working range 136 to 174 MHz",
                  "line 8, Frequency: receive frequency 52.525000 is outside the working range 136 to 174 MHz",
                  "line 9, Mode: the radio has no AM mode (only FM, NFM, Auto)",
                  "line 10, Frequency: receive frequency 433.075000 is outside the working range 136 to 174 MHz",
                  "line 11, Tone: the radio has no reverse squelch (TSQL-R)",
                  "line 12, Name: \"2M RPT\" is stored as \"2M RP\"",
                  "line 13, Frequency: receive frequency 442.300000 is outside the working range 136 to 174 MHz",
              }));
    EXPECT_EQ(described(plan.notices),
              std::vector<std::string>{"line 6, Power: empty Power cells are taken as High power (1 in all)"});
}

// --- texts --------------------------------------------------------------------------------------

TEST(CsvTexts, NotesInBothLanguages) {
    std::string csv = Header + "\n" + row("0", "446.1", Plain) + "\n" + "1,abc,446.1," + Plain + "\n";
    Csv_Plan plan = planCsvImport(csv, base());
    ASSERT_EQ(plan.rows.size(), 2u);
    // describe adds the line and column in the chosen language; a row at location 0 is outside 1
    // to 128.
    EXPECT_EQ(describe(plan.rows[0].notes[0], true), "第 2 行，Location：信道 0 不在 1 到 128 之间");
    EXPECT_EQ(describe(plan.rows[1].notes[0], true), "第 3 行，Name：\"abc\" 存为 \"ABC\"");
    // noteText gives the note alone, without line and column.
    EXPECT_EQ(noteText(plan.rows[1].notes[0], false), "\"abc\" is stored as \"ABC\"");
    plan = planCsvImport("Name\n", base());
    EXPECT_EQ(describe(*plan.error, true), "第 1 行，Frequency：标题行中没有这一列");
    plan = planCsvImport("\"a", base());
    EXPECT_EQ(describe(*plan.error, true), "第 1 行：引号中的单元格没有结束");
    // fillText fills the placeholders in order: 3 imported, then 1 skipped.
    EXPECT_EQ(csv_texts::fillText(csv_texts::Summary.pick(true), {"3", "1"}), "已导入 3 个，跳过 1 个");
}
