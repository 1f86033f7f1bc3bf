// Channels as CSV: what export writes, that import takes it back unchanged,
// and that a row import cannot take refuses the whole text.

#include <gtest/gtest.h>

#include "channels/channel_rules.h"
#include "files/csv_channels.h"
#include "image/band.h"
#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "image/tones.h"

using namespace rm7b;

namespace {

struct Chan_Spec {
    int n;
    Freq10 rx;
    int shift;
    Freq10 offset;
    int dec, enc;          // tone list index 0..262 (157.. inverted DCS)
    bool high, wide;
    const char* name;      // nullptr: no name
};

void put(Memory_Image& img, const Chan_Spec& c) {
    int n = c.n;
    writeBcd(img, n, Chan::Rx, freq10ToBcd(c.rx));
    writeBcd(img, n, Chan::Offset, freq10ToBcd(c.offset));
    New_Chann(img, n);
    auto tone = [](int index) { return index > Dcs_Last ? index - Dcs_Inverted_Offset : index; };
    img(n, Chan::Dec_Code) = static_cast<std::uint8_t>(tone(c.dec));
    img(n, Chan::Enc_Code) = static_cast<std::uint8_t>(tone(c.enc));
    setBits(img, n, Chan::Dec_Inv, c.dec > Dcs_Last);
    setBits(img, n, Chan::Enc_Inv, c.enc > Dcs_Last);
    setBits(img, n, Chan::Power, c.high);
    setBits(img, n, Chan::Wide, c.wide);
    setBits(img, n, Chan::Shift, c.shift);
    if (c.name) Commit_Name(img, n, c.name);
}

Memory_Image base() {
    Working_State st;
    Build_Model_List(st);
    Load_Defaults(st);  // UHF, working range 400..470 MHz
    return st.Mem_Data;
}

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

Memory_Image fixture() {
    Memory_Image img = base();
    for (const auto& c : Channels) put(img, c);
    return img;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        auto end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

std::string field(const std::string& line, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) at = line.find(',', at) + 1;
    return line.substr(at, line.find(',', at) - at);
}

const std::string Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,"
    "TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

}  // namespace

TEST(CsvExport, OneLinePerUsedChannelInTheSharedLayout) {
    auto out = lines(exportCsv(fixture()));
    ASSERT_EQ(out.size(), 1u + std::size(Channels));
    EXPECT_EQ(out[0], Header);
    EXPECT_EQ(out[1], "1,RPT1,400.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,");
    EXPECT_EQ(out[2], "2,,439.500000,-,5.000000,Tone,123.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,");
    EXPECT_EQ(out[13], "128,Z,469.993750,+,0.001000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,Low,,,,,");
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
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        std::string tones;
        for (int f = 5; f <= 11; ++f) tones += (f == 5 ? "" : ",") + field(out[i + 1], f);
        EXPECT_EQ(tones, expected[i]) << out[i + 1];
    }
    EXPECT_EQ(field(out[3], 12), "NFM");
    EXPECT_EQ(field(out[3], 15), "Low");
    EXPECT_EQ(field(out[3], 1), "AB-*");
}

TEST(CsvImport, ExportThenImportGivesIdenticalChannelsAndKeepsTheRest) {
    Memory_Image source = fixture();
    Memory_Image target = base();
    target(200, 3) = 0x12;  // something of the base no channel touches
    put(target, {6, 41000000, 0, 0, 0, 0, true, true, "KEEP"});
    put(target, {2, 41100000, 0, 0, 0, 0, true, true, "GONE"});
    Memory_Image before = target;
    Csv_Import r = importCsv(exportCsv(source), target);
    ASSERT_FALSE(r.error) << describe(*r.error);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.channels, static_cast<int>(std::size(Channels)));
    for (int rec = 0; rec < Record_Count; ++rec) {
        bool listed = std::any_of(std::begin(Channels), std::end(Channels), [&](const Chan_Spec& c) { return c.n == rec; });
        EXPECT_EQ(target.record(rec), listed ? source.record(rec) : before.record(rec)) << "record " << rec;
    }
}

TEST(CsvImport, SpreadsheetFormsAreTaken) {
    // Columns in another order, quotes, a BOM, LF line ends, blank lines,
    // extra columns, "split" duplex and a polarity-free DTCS.
    std::string csv =
        "\xEF\xBB\xBF" "Frequency,Location,\"Name\",Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,Power,Extra\n"
        "\n"
        "\"446.006250\",5,\"A,B\",split,446.506250,TSQL,88.5,\"67.00\",023,NN,023,Tone->Tone,NFM,Low,x\n"
        "410,6,,, 0 ,DTCS,,,25,RR,,,FM,High\n";
    Memory_Image img = base();
    Csv_Import r = importCsv(csv, img);
    ASSERT_FALSE(r.error) << describe(*r.error);
    auto row5 = fillRowTexts(img, 5, false);
    EXPECT_EQ(row5[Col::Rx], "446.00625");
    EXPECT_EQ(row5[Col::Tx], "446.50625");
    EXPECT_EQ(Trim(row5[Col::Dec]), "67.0");
    EXPECT_EQ(row5[Col::Enc], row5[Col::Dec]);
    EXPECT_EQ(row5[Col::Name], "A B");
    EXPECT_EQ(row5[Col::Wide], "Narrow");
    EXPECT_EQ(row5[Col::Power], "Low");
    auto row6 = fillRowTexts(img, 6, false);
    EXPECT_EQ(row6[Col::Tx], "410.00000");
    EXPECT_EQ(row6[Col::Dec], "D025I");
    EXPECT_EQ(row6[Col::Enc], "D025I");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(describe(r.warnings[0]), "line 3, Name: \"A,B\" is stored as \"A B\"");
}

TEST(CsvImport, NamesAreTakenAsTheTableTakesThemWithAWarningEach) {
    std::string csv = Header + "\r\n" +
                      "1,abc,400.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
                      "2,TOOLONG,400.2,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
                      "3,  OK  ,400.3,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
                      "4,Ä#1,400.4,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n";
    Memory_Image img = base();
    Csv_Import r = importCsv(csv, img);
    ASSERT_FALSE(r.error) << describe(*r.error);
    std::vector<std::string> got;
    for (const auto& w : r.warnings) got.push_back(describe(w));
    EXPECT_EQ(got, (std::vector<std::string>{"line 2, Name: \"abc\" is stored as \"ABC\"",
                                             "line 3, Name: \"TOOLONG\" is stored as \"TOOLO\"",
                                             "line 5, Name: \"Ä#1\" is stored as \"  1\""}));
    EXPECT_EQ(fillRowTexts(img, 3, false)[Col::Name], "OK");
    EXPECT_EQ(r.channels, 4);
}

TEST(CsvImport, AnOffRasterFrequencyIsSnappedWithAWarning) {
    std::string csv = Header + "\n1,,400.0033,,0,,,,,,,,FM,,,High,,,,,\n";
    Memory_Image img = base();
    Csv_Import r = importCsv(csv, img);
    ASSERT_FALSE(r.error) << describe(*r.error);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(describe(r.warnings[0]), "line 2, Frequency: 400.003300 is stored as 400.000000 (5 or 6.25 kHz steps)");
    EXPECT_EQ(fillRowTexts(img, 1, false)[Col::Rx], "400.00000");
}

TEST(CsvImport, ARowThatCannotBeTakenRefusesEverything) {
    const std::string good = "400.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,";
    auto row = [&](const std::string& loc, const std::string& freq, const std::string& rest) {
        return loc + ",N," + freq + "," + rest;
    };
    struct Case {
        std::string bad;  // line 3
        const char* expected;
    } const cases[] = {
        {row("0", "400.1", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Location: \"0\" is not a channel number from 1 to 128"},
        {row("129", "400.1", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Location: \"129\" is not a channel number from 1 to 128"},
        {row("1", "400.1", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Location: channel 1 is already given on line 2"},
        {row("5", "4OO.1", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Frequency: \"4OO.1\" is not a frequency in MHz"},
        {row("5", "-400", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Frequency: \"-400\" is not a frequency in MHz"},
        {row("5", "145.5", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Frequency: receive frequency 145.500000 is outside the working range 400 to 470 MHz"},
        {row("5", "471", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Frequency: receive frequency 471.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "469", "+,5,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: transmit frequency 474.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "401", "-,5,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: transmit frequency 396.000000 is outside the working range 400 to 470 MHz"},
        {row("5", "401", "-,x,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Offset: \"x\" is not a frequency in MHz"},
        {row("5", "401", "off,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Duplex: \"off\" is not a duplex of the radio (\"\", +, -, split)"},
        {row("5", "401", ",0,DCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, Tone: \"DCS\" is not a tone mode (\"\", Tone, TSQL, DTCS, Cross)"},
        {row("5", "401", ",0,Tone,88.6,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, rToneFreq: \"88.6\" is not a CTCSS tone of the radio"},
        {row("5", "401", ",0,TSQL,88.5,,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, cToneFreq: \"\" is not a CTCSS tone of the radio"},
        {row("5", "401", ",0,DTCS,88.5,88.5,024,NN,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, DtcsCode: \"024\" is not a DCS code of the radio"},
        {row("5", "401", ",0,DTCS,88.5,88.5,023,NX,023,Tone->Tone,FM,5.00,,High,,,,,"),
         "line 3, DtcsPolarity: \"NX\" is not two letters N or R"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,023,DTCS->DCS,FM,5.00,,High,,,,,"),
         "line 3, CrossMode: \"DTCS->DCS\" is not a cross mode of the radio"},
        {row("5", "401", ",0,Cross,88.5,88.5,023,NN,999,Tone->DTCS,FM,5.00,,High,,,,,"),
         "line 3, RxDtcsCode: \"999\" is not a DCS code of the radio"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,High,,,,,"),
         "line 3, Mode: \"AM\" is not FM or NFM"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,"),
         "line 3, Power: \"5W\" is not High or Low"},
        {row("5", "401", ",0,,88.5,88.5,023,NN,023,Tone->Tone,FM"), "line 3, Power: the column is missing"},
        {"5,\"N,401", "line 3: a quoted cell is not closed"},
    };
    for (const auto& c : cases) {
        std::string csv = Header + "\r\n1,,400.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n" + c.bad + "\r\n";
        Memory_Image img = base(), before = img;
        Csv_Import r = importCsv(csv, img);
        ASSERT_TRUE(r.error) << c.bad;
        EXPECT_EQ(describe(*r.error), c.expected);
        EXPECT_EQ(img, before) << c.bad;
        EXPECT_EQ(r.channels, 0);
    }
}

TEST(CsvImport, AHeaderWithoutTheNeededColumnsIsRefused) {
    Memory_Image img = base(), before = img;
    EXPECT_EQ(describe(*importCsv("Name,Frequency\nA,400\n", img).error),
              "line 1, Location: the header has no such column");
    EXPECT_EQ(describe(*importCsv("Location,Name,Frequency\n1,A,400\n", img).error),
              "line 2, Duplex: the column is missing");
    EXPECT_EQ(describe(*importCsv("", img).error), "line 1: there is no header line");
    EXPECT_EQ(img, before);
}
