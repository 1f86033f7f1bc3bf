// rm7b show, export and import run as a user runs them: real files, the
// real program, its stdout, stderr and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "channels/channel_rules.h"
#include "files/chann_file.h"
#include "support/test_files.h"
#include "image/numbers.h"
#include "channels/channel_record.h"
#include "settings/model_rules.h"

using namespace rm7b;
using rm7b::test::readAll;
using rm7b::test::writeAll;
namespace fs = std::filesystem;

namespace {

// The channel file every test uses as a base or a source; RM7B_TEST_DATA names its folder and
// comes from the build.
const fs::path Fixture = fs::path(RM7B_TEST_DATA) / "files_every_cell.chann";

// One run of the tool: its exit status (-1 when it did not exit normally), its captured stdout and
// its captured stderr.
struct Ran {
    int status;
    std::string out, err;
};


// Each test gets its own scratch folder, named after the process id and the test name. The folder
// is created before the test and removed after it, so tests never share output files.
class Cli : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("rm7b-cli-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool under the locale `lang` (LANG; LC_ALL and LC_MESSAGES unset).
    Ran rm7b(const std::string& args, const std::string& lang = "C.UTF-8") {
        // The lang text is pasted unquoted after LANG=, so a caller can append more assignments,
        // as in "en_US.UTF-8 LC_ALL=zh_TW.UTF-8". Stdout and stderr are redirected into files in
        // the scratch folder, and each run overwrites them.
        std::string cmd = "env -u LC_ALL -u LC_MESSAGES LANG=" + lang + " " + std::string(RM7B_BIN_DIR) + "/rm7b " +
                          args + " >" + (dir / "stdout").string() + " 2>" + (dir / "stderr").string();
        int raw = std::system(cmd.c_str());
        // std::system returns a wait status; a normal exit gives the shell's exit code, which is
        // that of rm7b, and anything else gives -1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(dir / "stdout"), readAll(dir / "stderr")};
    }
    // A path inside the scratch folder, as a string for the command line.
    std::string at(const char* name) const { return (dir / name).string(); }
};

// The CSV header that import reads; each line ends in \n here, while export ends its lines with
// \r\n.
const char* const Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,"
    "TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

}  // namespace

// The fixture holds one channel per kind of cell: the tone texts with each
// kind of list blanks, inverted DCS, a code beyond the list, both shifts and
// the shift value 3, name bytes without the name bit, an erased byte 0.
TEST_F(Cli, ShowPrintsTheRowsAsTheTableDrawsThem) {
    // Each row is tab-separated: the channel, two frequencies, two tone texts padded as the table
    // draws them, power, bandwidth and name. Only the channels listed appear.
    Ran en = rm7b("show " + Fixture.string() + " --lang en");
    EXPECT_EQ(en.status, 0) << en.err;
    EXPECT_EQ(en.err, "");
    EXPECT_EQ(en.out,
              "1\t400.02500\t400.02500\tOFF\tOFF\tHigh\tWide\t\n"
              "2\t439.50000\t434.50000\t   67.0    \t  91.5    \tLow\tNarrow\tRPT\n"
              "3\t446.00625\t446.60625\t  100.0   \t  D023N   \tHigh\tNarrow\tAB-1*\n"
              "5\t450.00000\t450.00000\t D271N   \tD023I\tLow\tWide\t\n"
              "7\t400.00000\t400.00000\tOFF\tOFF\tHigh\tWide\t\n"
              "8\t410.00000\t410.00000\t\tOFF\tHigh\tWide\t\n"
              "128\t469.99375\t469.99375\t  254.1   \tD754I\tHigh\tWide\tA B\n");
    // Options must follow the command; an option placed before it is a usage error with status 2.
    Ran zh = rm7b("--lang zh show " + Fixture.string());
    EXPECT_EQ(zh.status, 2) << "options follow the command";
    zh = rm7b("show " + Fixture.string() + " --lang zh");
    EXPECT_EQ(zh.status, 0) << zh.err;
    // Only the first two lines are compared. The words OFF, power and bandwidth are translated,
    // while frequencies, tone texts and names stay as in English.
    std::istringstream lines(zh.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, "1\t400.02500\t400.02500\t关\t关\t高\t宽带\t");
    EXPECT_EQ(second, "2\t439.50000\t434.50000\t   67.0    \t  91.5    \t低\t窄带\tRPT");
    // Without --lang the locale's language: LC_ALL, then LC_MESSAGES, then LANG.
    EXPECT_EQ(rm7b("show " + Fixture.string(), "zh_CN.UTF-8").out, zh.out);
    EXPECT_EQ(rm7b("show " + Fixture.string(), "en_US.UTF-8").out, en.out);
    EXPECT_EQ(rm7b("show " + Fixture.string()).out, en.out) << "C: English";
    EXPECT_EQ(rm7b("show " + Fixture.string() + " --lang en", "zh_CN.UTF-8").out, en.out) << "--lang over the locale";
    // The extra assignment rides on the LANG= of the command line and sets LC_ALL for this run;
    // LC_MESSAGES is set the same way below.
    EXPECT_EQ(rm7b("show " + Fixture.string(), "en_US.UTF-8 LC_ALL=zh_TW.UTF-8").out, zh.out) << "LC_ALL over LANG";
    EXPECT_EQ(rm7b("show " + Fixture.string(), "zh_CN.UTF-8 LC_MESSAGES=en_GB.UTF-8").out, en.out)
        << "LC_MESSAGES over LANG";
}

TEST_F(Cli, ExitStatuses) {
    // A channel file whose first line holds a non-number, used by the parse-error cases.
    writeAll(dir / "damaged.chann", " 1  2  x \r\n");
    writeAll(dir / "a.csv", Header);
    const std::string fx = Fixture.string();
    // Each case gives the arguments, the expected status and a piece of text stderr must contain.
    // Status 1 means a file could not be read, written or used; status 2 means bad usage or
    // options.
    struct Case {
        std::string args;
        int status;
        std::string err;  // part of stderr
    } const cases[] = {
        {"show " + at("missing.chann") + " --lang en", 1, "Cannot open the file " + at("missing.chann")},
        {"show " + at("damaged.chann") + " --lang en", 1, "line 1: \"x\" is not a whole number"},
        {"show", 2, "usage:"},
        {"show " + fx + " " + fx, 2, "usage:"},
        {"show " + fx + " --lang fr", 2, "--lang is en or zh"},
        {"show " + fx + " --lang", 2, "'--lang' needs a value"},
        {"show " + fx + " --colour", 2, "unknown option '--colour'"},
        {"export " + fx, 2, "usage:"},
        {"export " + at("missing.chann") + " -o " + at("x.csv"), 1, "Cannot open the file"},
        {"export " + fx + " -o " + at("no/such/dir/x.csv"), 1, "Cannot write the file"},
        {"import " + fx + " " + at("a.csv"), 2, "usage:"},
        {"import " + at("damaged.chann") + " " + at("a.csv") + " -o " + at("out.chann"), 1, "is not a whole number"},
        {"import " + fx + " " + at("missing.csv") + " -o " + at("out.chann"), 1, "cannot open the file"},
        {"import " + fx + " " + at("a.csv") + " --first 0 -o " + at("out.chann"), 2, "--first is a channel from 1 to 128"},
        {"import " + fx + " " + at("a.csv") + " --first 129 -o " + at("out.chann"), 2, "--first is a channel"},
        {"import " + fx + " " + at("a.csv") + " --first x -o " + at("out.chann"), 2, "--first is a channel"},
        {"import " + fx + " " + at("a.csv") + " --lang fr -o " + at("out.chann"), 2, "--lang is en or zh"},
        {"import " + fx + " " + at("a.csv") + " --strict --strict -o " + at("out.chann"), 2, "given twice"},
        {"import " + fx + " " + at("a.csv") + " -o " + at("out.chann"), 1,
         "no row of the file can be held by the radio, nothing was written\n0 imported, 0 skipped\n"},
        {"new", 2, "usage:"},
        {"new -o " + at("x.chann") + " --model hf", 2, "--model is uhf or vhf"},
        {"new " + at("x.chann"), 2, "usage:"},
        {"new -o " + at("no/such/dir/x.chann"), 1, "Cannot write the file"},
        {"frobnicate", 2, "unknown command"},
    };
    // Every failing run must also leave stdout empty.
    for (const auto& c : cases) {
        Ran r = rm7b(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
    // No failing run may leave an output file behind, including the import of a header-only CSV
    // that found no row to hold.
    EXPECT_FALSE(fs::exists(dir / "out.chann"));
    EXPECT_FALSE(fs::exists(dir / "x.csv"));
    EXPECT_FALSE(fs::exists(dir / "x.chann"));
}

TEST_F(Cli, ExportThenImportGivesIdenticalChannels) {
    // Without --lang, the C.UTF-8 locale that rm7b() sets gives English messages.
    Ran ex = rm7b("export " + Fixture.string() + " -o " + at("ch.csv"));
    ASSERT_EQ(ex.status, 0) << ex.err;
    // Channel 8's decode code 200 is no tone: said, and written as none.
    EXPECT_EQ(ex.err, "rm7b: warning: " + at("ch.csv") +
                          " line 7, Tone: channel 8: the decode code 200 is no tone; written as none\n");
    std::string csv = readAll(dir / "ch.csv");
    // The text up to and including the first \r is compared with the header whose final \n is
    // replaced by \r. This checks that export writes the header with \r\n line ends.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 1), std::string(Header).substr(0, std::string(Header).size() - 1) + "\r");

    // A base with other channels at some of those places and one elsewhere.
    Memory_Image base;
    // loadChannFile and saveChannFile give a false value on success, which the ASSERT_FALSE calls
    // rely on.
    ASSERT_FALSE(loadChannFile(Fixture, base));
    // The base keeps the fixture's other records but has its channels cleared. It then gets 7 in
    // byte 0 of record 200, and new channels 2, 3 and 60, each with its own value at offset 0 and
    // zero at offset 4.
    clearChannels(base);
    base(200, 0) = 7;
    for (int n : {2, 3, 60}) {
        writeBcd(base, n, 0, freq10ToBcd(43000000 + n * 100000));
        writeBcd(base, n, 4, freq10ToBcd(0));
        New_Chann(base, n);
    }
    ASSERT_FALSE(saveChannFile(dir / "base.chann", base));

    // The import writes onto the base: each channel the CSV lists replaces the base's channel, and
    // a base channel missing from the CSV stays.
    Ran im = rm7b("import " + at("base.chann") + " " + at("ch.csv") + " -o " + at("out.chann"));
    ASSERT_EQ(im.status, 0) << im.err;
    // Seven rows, one for each channel that show listed from the fixture.
    EXPECT_EQ(im.err, "7 imported, 0 skipped\n");
    Memory_Image source, out;
    ASSERT_FALSE(loadChannFile(Fixture, source));
    ASSERT_FALSE(loadChannFile(dir / "out.chann", out));
    // Each channel must read like the fixture's where the fixture uses it, and like the base's
    // elsewhere. Channel 8's decode cell is expected as OFF, as the export warned.
    for (int n = 1; n <= Channel_Count; ++n) {
        Row_Texts want = !channelUsed(source, n) ? fillRowTexts(base, n, false) : fillRowTexts(source, n, false);
        if (n == 8) want[Col::Dec] = "OFF";
        EXPECT_EQ(fillRowTexts(out, n, false), want) << "channel " << n;
    }
    EXPECT_FALSE(!channelUsed(out, 60)) << "a channel the CSV does not list is kept";
    // Records 129 to 255 and record 0 lie outside the channel loop above and must come from the
    // base unchanged; record 200 carries the 7 written there.
    for (int r = 129; r < 256; ++r) EXPECT_EQ(out.record(r), base.record(r)) << "record " << r;
    EXPECT_EQ(out.record(0), base.record(0));

    // Exported again, the channels give the same CSV, with the kept channel 60.
    ASSERT_EQ(rm7b("export " + at("out.chann") + " -o " + at("again.csv")).status, 0);
    std::string again = readAll(dir / "again.csv");
    // Removes channel 60's row, from the \r\n before it up to the next \r\n. What remains must
    // equal the first export byte for byte.
    auto kept = again.find("\r\n60,");
    ASSERT_NE(kept, std::string::npos);
    again.erase(kept, again.find("\r\n", kept + 2) - kept);
    EXPECT_EQ(again, csv);
}

TEST_F(Cli, AMalformedFileRefusesTheImportWithItsLineAndColumn) {
    const std::string ok = "1,A,400.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n";
    const std::pair<std::string, std::string> cases[] = {
        {"2,B,401,,0,Tone2,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n", "line 3, Tone: \"Tone2\""},
        {"x,B,401,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n", "line 3, Location: \"x\""},
        {"1,B,401,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n",
         "line 3, Location: channel 1 is already given on line 2"},
        {"2,B,4x1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n", "line 3, Frequency: \"4x1\""},
        {"2,B,401,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,Max,,,,,\n", "line 3, Power: \"Max\""},
        {"2,B,401,+,,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n", "line 3, Offset: the cell is empty"},
    };
    // Each case rewrites ch.csv and reuses the name out.chann, which must never be created.
    for (const auto& [bad, message] : cases) {
        writeAll(dir / "ch.csv", std::string(Header) + ok + bad);
        Ran r = rm7b("import " + Fixture.string() + " " + at("ch.csv") + " -o " + at("out.chann"));
        EXPECT_EQ(r.status, 1) << bad;
        // rfind at position 0 checks that stderr starts with "rm7b: ", the CSV path and the
        // expected message.
        EXPECT_EQ(r.err.rfind("rm7b: " + at("ch.csv") + " " + message, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("; nothing was written\n0 imported, 0 skipped\n"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "out.chann")) << bad;
    }
}

TEST_F(Cli, RowsTheRadioCannotHoldAreSkippedAndTheRestImported) {
    // The row for channel 0 lies outside 1 to 128, and the row at 145.5 lies outside 400 to 470
    // MHz, so both are skipped. The row with duplex "off" and the lower-case name "Cab" is changed
    // with warnings but kept.
    writeAll(dir / "ch.csv", std::string(Header) +
                                 "0,ZERO,401,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n"
                                 "1,A,400.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n"
                                 "2,B,145.5,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n"
                                 "3,Cab,402,off,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,2W,,,,,\n");
    const std::string csv = at("ch.csv");
    Ran r = rm7b("import " + Fixture.string() + " " + csv + " -o " + at("out.chann"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "rm7b: warning: " + csv + " line 2, Location: channel 0 is outside 1 to 128; the row is skipped\n"
              "rm7b: warning: " + csv + " line 4, Frequency: receive frequency 145.500000 is outside the working range "
              "400 to 470 MHz; the row is skipped\n"
              "rm7b: warning: " + csv + " line 5, Duplex: \"off\" is stored as simplex: the radio cannot forbid "
              "transmitting on a channel\n"
              "rm7b: warning: " + csv + " line 5, Name: \"Cab\" is stored as \"CAB\"\n"
              "2 imported, 2 skipped\n");
    Ran shown = rm7b("show " + at("out.chann") + " --lang en");
    EXPECT_NE(shown.out.find("1\t400.10000\t400.10000\tOFF\tOFF\tHigh\tWide\tA\n"), std::string::npos) << shown.out;
    // The row for channel 2 was skipped, so the fixture's channel 2 stays in the output.
    EXPECT_NE(shown.out.find("2\t439.50000\t434.50000\t"), std::string::npos) << "kept from the base: " << shown.out;
    // The "2W" power cell is shown as Low, and the name as the upper-cased CAB.
    EXPECT_NE(shown.out.find("3\t402.00000\t402.00000\tOFF\tOFF\tLow\tWide\tCAB\n"), std::string::npos) << shown.out;

    // The same in Chinese.
    Ran zh = rm7b("import " + Fixture.string() + " " + csv + " --lang zh -o " + at("zh.chann"));
    EXPECT_EQ(zh.status, 0) << zh.err;
    EXPECT_EQ(zh.err.substr(0, zh.err.find('\n') + 1),
              "rm7b: 警告：" + csv + " 第 2 行，Location：信道 0 不在 1 到 128 之间；此行已跳过\n");
    // The last line starts after the second-to-last newline; the search begins before the final \n
    // so it does not find that one.
    EXPECT_EQ(zh.err.substr(zh.err.rfind('\n', zh.err.size() - 2) + 1), "已导入 2 个，跳过 2 个\n");

    // --strict: any skipped row refuses the import.
    Ran strict = rm7b("import " + Fixture.string() + " " + csv + " --strict -o " + at("strict.chann"));
    EXPECT_EQ(strict.status, 1);
    EXPECT_NE(strict.err.find("rm7b: --strict: a row was skipped, nothing was written\n0 imported, 2 skipped\n"),
              std::string::npos)
        << strict.err;
    EXPECT_FALSE(fs::exists(dir / "strict.chann"));

    // --first: placed one after another from channel 127, in file order.
    Ran first = rm7b("import " + Fixture.string() + " " + csv + " --first 127 -o " + at("first.chann"));
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("line 5: no channel is left after channel 128; the row is skipped\n2 imported, 2 skipped\n"),
              std::string::npos)
        << first.err;
    shown = rm7b("show " + at("first.chann") + " --lang en");
    EXPECT_NE(shown.out.find("127\t401.00000\t401.00000\tOFF\tOFF\tHigh\tWide\tZERO\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("128\t400.10000\t"), std::string::npos) << shown.out;
}

TEST_F(Cli, NameChangesAreWarnedAndTheImportGoesOn) {
    // A single row for channel 4, whose name is changed on import and whose mode NFM is shown as
    // Narrow.
    writeAll(dir / "ch.csv", std::string(Header) + "4,Kanal1,401,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,Low,,,,,\n");
    Ran r = rm7b("import " + Fixture.string() + " " + at("ch.csv") + " -o " + at("out.chann"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The name comes back as KANAL: upper-cased and shorter. The change is warned with its line
    // and column, and the import still succeeds with status 0.
    EXPECT_EQ(r.err, "rm7b: warning: " + at("ch.csv") + " line 2, Name: \"Kanal1\" is stored as \"KANAL\"\n"
                     "1 imported, 0 skipped\n");
    Ran shown = rm7b("show " + at("out.chann") + " --lang en");
    EXPECT_NE(shown.out.find("4\t401.00000\t401.00000\tOFF\tOFF\tLow\tNarrow\tKANAL\n"), std::string::npos) << shown.out;
}

TEST_F(Cli, NewWritesTheStartImageOfEitherModel) {
    // Without --model the tool uses uhf. Model 1 stands for uhf and 0 for vhf, as startImage takes
    // them here.
    for (auto [words, model] : {std::pair{"", 1}, std::pair{" --model uhf", 1}, std::pair{" --model vhf", 0}}) {
        Ran r = rm7b(std::string("new") + words + " -o " + at("fresh.chann"));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err + r.out, "");
        // The written file must equal the channel-file text of that model's start image.
        EXPECT_EQ(readAll(dir / "fresh.chann"), channFileText(startImage(model))) << words;
    }
    // A VHF list goes onto it; the same list is out of range on a UHF image.
    writeAll(dir / "ch.csv", "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\n1,CALL,146.52,,,,\n"
                             "2,RPT,145.23,-,0.6,Tone,103.5\n");
    Ran vhf = rm7b("import " + at("fresh.chann") + " " + at("ch.csv") + " -o " + at("vhf.chann"));
    EXPECT_EQ(vhf.status, 0) << vhf.err;
    EXPECT_EQ(vhf.err, "rm7b: notice: " + at("ch.csv") +
                           " line 1: there is no Power column: every channel is taken as High power\n2 imported, 0 skipped\n");
    ASSERT_EQ(rm7b("new -o " + at("uhf.chann")).status, 0);
    // On a UHF start image the same two VHF rows cannot be held, so the import fails with status 1
    // and writes nothing.
    EXPECT_EQ(rm7b("import " + at("uhf.chann") + " " + at("ch.csv") + " -o " + at("out.chann")).status, 1);
    EXPECT_FALSE(fs::exists(dir / "out.chann"));
}
