// rm7b print as a user runs it: a channel file of 128 channels made with the
// tool itself, the PDF read back as text by poppler's pdftotext, so what is
// checked is what a reader of the PDF can search and copy.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "support/test_files.h"

using rm7b::test::readAll;
using rm7b::test::writeAll;
namespace fs = std::filesystem;

namespace {

// Outcome of one shell command: its exit status, or -1 when it did not exit normally, and what it
// wrote to stdout and stderr.
struct Ran {
    int status;
    std::string out, err;
};

// Splits on any run of whitespace, so a row from rm7b show and a row that pdftotext -layout pads
// out with wider column gaps give the same word list, e.g. "1  C001   400.525" and "1 C001
// 400.525".
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Empty lines are kept as empty strings, and a last line without a trailing newline is still
// returned.
std::vector<std::string> lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class Print : public ::testing::Test {
protected:
    // The process id and the test's name keep concurrent runs and separate tests out of each
    // other's directories; the test's name is already known while the fixture is being
    // constructed.
    fs::path dir = fs::temp_directory_path() /
                   ("rm7b-print-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Skipping in SetUp skips the test body as well, so no test fails on a machine without
        // poppler.
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Ran run(const std::string& command) {
        // Every call writes to the same two files in dir, so each run overwrites the output of the
        // one before, and the output is read only after the command has finished.
        std::string cmd = command + " >" + (dir / "stdout").string() + " 2>" + (dir / "stderr").string();
        int raw = std::system(cmd.c_str());
        // A command killed by a signal gives -1, which matches none of the statuses the tests
        // expect (0, 1 or 2).
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(dir / "stdout"), readAll(dir / "stderr")};
    }
    // The tool with the environment a user without a display has.
    Ran rm7b(const std::string& args, const std::string& env = "") {
        // The caller's env text comes after the -u options, so an assignment such as
        // LC_PAPER=de_DE.UTF-8 puts back a variable the -u options just removed.
        return run("env -u DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_PAPER " + env + " " + std::string(RM7B_BIN_DIR) +
                   "/rm7b " + args);
    }
    std::string at(const char* name) const { return (dir / name).string(); }
    // -layout keeps each table row on one text line, and "-" sends the text to stdout, where run
    // collects it.
    std::string pdfText(const std::string& pdf) { return run("pdftotext -layout " + pdf + " -").out; }
    std::string pdfInfo(const std::string& pdf) { return run("pdfinfo " + pdf).out; }

    // 128 channels: rm7b new, then an import of a CSV with a name, a tone,
    // a shift and a power that vary from row to row.
    std::string make128() {
        std::string csv = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\n";
        const char* tones[] = {"67.0", "88.5", "100.0", "123.0", "151.4"};
        for (int n = 1; n <= 128; ++n) {
            char line[200];
            // Frequencies step by 0.5125: channel 1 is 400.525 and channel 128 is 465.6125.
            double f = 400.0125 + n * 0.5125;
            // Each field repeats with its own period: every 4th row gets duplex "+" with offset
            // 5.000000, every 3rd row TSQL, tones cycle through five values, odd rows are NFM and
            // every 5th row is 1.0W.
            std::snprintf(line, sizeof line, "%d,C%03d,%.6f,%s,%s,%s,%s,%s,%s,%s\n", n, n, f, n % 4 ? "" : "+",
                          n % 4 ? "0" : "5.000000", n % 3 ? "" : "TSQL", tones[n % 5], tones[n % 5],
                          n % 2 ? "NFM" : "FM", n % 5 ? "5.0W" : "1.0W");
            csv += line;
        }
        writeAll(dir / "ch.csv", csv);
        EXPECT_EQ(rm7b("new -o " + at("base.chann")).status, 0);
        Ran imported = rm7b("import " + at("base.chann") + " " + at("ch.csv") + " -o " + at("ch128.chann"));
        EXPECT_EQ(imported.status, 0) << imported.err;
        // The count 128 must appear in what import writes to stderr.
        EXPECT_NE(imported.err.find("128"), std::string::npos) << imported.err;
        return at("ch128.chann");
    }
};

// Every used channel's row, as rm7b show gives it, is a line of the PDF's
// text, in channel order; the table's header heads every page it runs over
// and every page carries its number.
TEST_F(Print, EveryChannelRowInOrderInBothLanguages) {
    std::string file = make128();
    struct Case {
        const char* lang;
        const char* page;
        const char* size;
        const char* headerWord;
        const char* pageWord;  // "Page {n} of"
    };
    // Each language is paired with a different paper size, so the pair checks language and paper
    // together; size is the text pdfinfo puts in parentheses after the page size.
    const Case cases[] = {{"en", "a4", "(A4)", "Channel", "Page"}, {"zh", "letter", "(letter)", "信道号", "第"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Both cases write the same file, so after the loop card.pdf holds the last case, the
        // Chinese one.
        std::string pdf = at("card.pdf");
        Ran printed = rm7b("print " + file + " --lang " + std::string(c.lang) + " --page " + c.page + " -o " + pdf);
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_EQ(printed.err, "") << "nothing said when all went well";
        std::string info = pdfInfo(pdf);
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        int pages = 0;
        // pages stays 0 when no number follows "Pages:", and the next check then fails.
        std::sscanf(info.substr(info.find("Pages:") + 6).c_str(), "%d", &pages);
        EXPECT_GE(pages, 3);

        Ran shown = rm7b("show " + file + " --lang " + std::string(c.lang));
        ASSERT_EQ(shown.status, 0);
        auto rows = lines(shown.out);
        ASSERT_EQ(rows.size(), 128u);
        auto text = lines(pdfText(pdf));
        // This cursor hides the fixture's at() until the loop body ends; the later at("card.pdf")
        // is outside that scope.
        std::size_t at = 0;
        int headers = 0;
        for (const auto& l : text)
            if (!words(l).empty() && words(l)[0] == c.headerWord) ++headers;
        for (const auto& row : rows) {
            auto want = words(row);
            while (at < text.size() && words(text[at]) != want) ++at;
            ASSERT_LT(at, text.size()) << "row missing or out of order: " << row;
            ++at;
        }
        // Counts lines whose first word is the header word; with at least 3 pages, at least 3
        // headers shows the header is repeated on every page.
        EXPECT_GE(headers, 3) << "the header on each page of the table";
        std::string all = pdfText(pdf);
        for (int p = 1; p <= pages; ++p) {
            std::string number = std::string(c.lang) == "en"
                                     ? "Page " + std::to_string(p) + " of " + std::to_string(pages)
                                     : "第 " + std::to_string(p) + " 页，共 " + std::to_string(pages) + " 页";
            EXPECT_NE(all.find(number), std::string::npos) << number;
        }
    }
    // The Chinese words are text in the PDF, not pictures of it.
    std::string zh = pdfText(at("card.pdf"));
    for (const char* word : {"频段：", "文件：ch128.chann", "信道名称", "可选参数", "静噪等级", "接收允许", "收音机编辑"})
        EXPECT_NE(zh.find(word), std::string::npos) << word;
}

TEST_F(Print, PaperFollowsTheSystemUnlessAsked) {
    std::string file = make128();
    struct Case {
        const char* env;
        const char* args;
        const char* size;
    };
    const Case cases[] = {
        {"LC_PAPER=en_US.UTF-8", "", "(letter)"},
        {"LC_PAPER=fr_CA.UTF-8", "", "(letter)"},
        {"LC_PAPER=de_DE.UTF-8", "", "(A4)"},
        {"LC_PAPER=en_US.UTF-8", "--page a4", "(A4)"},
    };
    for (const auto& c : cases) {
        Ran r = rm7b("print " + file + " " + c.args + " -o " + at("p.pdf"), c.env);
        ASSERT_EQ(r.status, 0) << c.env << " " << r.err;
        EXPECT_NE(pdfInfo(at("p.pdf")).find(c.size), std::string::npos) << c.env << " " << c.args;
    }
}

TEST_F(Print, RefusalsWriteNothing) {
    std::string file = make128();
    writeAll(dir / "short.chann", "1 2 3\r\n");
    fs::create_directories(dir / "folder");
    struct Case {
        std::string args;
        int status;
        std::string out;  // must not exist afterwards
        const char* says;
    };
    const Case cases[] = {
        {"print " + file + " --page a3 -o " + at("a.pdf"), 2, at("a.pdf"), "--page"},
        {"print " + file + " --lang fr -o " + at("b.pdf"), 2, at("b.pdf"), "--lang"},
        {"print " + file, 2, "", "-o"},
        {"print " + file + " -o " + at("f.pdf") + " -o " + at("g.pdf"), 2, at("f.pdf"), "twice"},
        {"print " + at("none.chann") + " -o " + at("c.pdf"), 1, at("c.pdf"), "none.chann"},
        {"print " + at("short.chann") + " -o " + at("d.pdf"), 1, at("d.pdf"), "short.chann"},
        {"print " + file + " -o " + at("no/such/dir/e.pdf"), 1, at("no/such/dir/e.pdf"), "e.pdf"},
        {"print " + file + " -o " + at("folder"), 1, "", "folder"},
    };
    for (const auto& c : cases) {
        Ran r = rm7b(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        if (!c.out.empty()) {
            EXPECT_FALSE(fs::exists(c.out)) << c.args;
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

}  // namespace
