// The programs explain themselves: --help and --version of the three
// programs, the help of each rm7b command, --lang on every command, the
// manual pages as man renders them and the bash completion as bash runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "image/version.h"
#include "support/test_files.h"

using rm7b::test::readAll;
using rm7b::test::writeAll;
namespace fs = std::filesystem;

namespace {

const fs::path Source = fs::path(RM7B_TEST_DATA) / ".." / "..";

struct Ran {
    int status;
    std::string out, err;
};

class Help : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("rm7b-help-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A shell command line, under the locale `lang` (LANG; LC_ALL and
    // LC_MESSAGES unset), without a display.
    Ran run(const std::string& command, const std::string& lang = "C.UTF-8") {
        std::string cmd = "cd " + dir.string() + " && env -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY LANG=" +
                          lang + " " + command + " >" + (dir / "stdout").string() + " 2>" + (dir / "stderr").string();
        int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(dir / "stdout"), readAll(dir / "stderr")};
    }
    static std::string bin(const char* program) { return std::string(RM7B_BIN_DIR) + "/" + program; }
};

const char* const Commands[] = {"read", "write", "show", "export", "import", "new", "backups"};

}  // namespace

// Every program says its name and the version of the build, on stdout, and
// needs no display for it.
TEST_F(Help, VersionAndHelpOfEveryProgram) {
    for (const char* program : {"rm7b", "rm7b-cps", "rm7b-radio-sim"}) {
        Ran v = run(bin(program) + " --version");
        EXPECT_EQ(v.status, 0) << program << v.err;
        EXPECT_EQ(v.out, std::string(program) + " " + rm7b::Program_Version + "\n");
        Ran en = run(bin(program) + " --help", "en_US.UTF-8");
        EXPECT_EQ(en.status, 0) << program << en.err;
        EXPECT_NE(en.out.find("usage"), std::string::npos) << program << en.out;
        Ran zh = run(bin(program) + " --help", "zh_CN.UTF-8");
        EXPECT_EQ(zh.status, 0) << program;
        EXPECT_NE(zh.out, en.out) << program << ": Chinese under a Chinese locale";
        EXPECT_NE(zh.out.find("\xe7\x94\xa8"), std::string::npos) << program << zh.out;  // 用 (用法)
    }
}

// rm7b --help names every command; each command's --help shows its usage,
// wherever it stands among the words and whatever else is wrong with them.
TEST_F(Help, EveryCommandHasItsHelp) {
    Ran all = run(bin("rm7b") + " --help");
    for (const char* c : Commands) {
        EXPECT_NE(all.out.find(std::string("  rm7b ") + c + " "), std::string::npos) << c;
        for (const std::string& words : {std::string(c) + " --help", std::string(c) + " -h",
                                         std::string(c) + " --bogus x --help", std::string(c) + " --help --lang zh"}) {
            Ran r = run(bin("rm7b") + " " + words);
            EXPECT_EQ(r.status, 0) << words << r.err;
            EXPECT_EQ(r.out.rfind(std::string("usage: rm7b ") + c + " ", 0), 0u) << words << r.out;
            EXPECT_EQ(r.err, "") << words;
        }
        Ran zh = run(bin("rm7b") + " " + c + " --help", "zh_CN.UTF-8");
        EXPECT_NE(zh.out, run(bin("rm7b") + " " + c + " --help", "en_US.UTF-8").out) << c;
        EXPECT_EQ(zh.out, run(bin("rm7b") + " " + c + " --help --lang zh").out) << c;
    }
}

// --lang is taken by every command: with it, what fails next is the command's
// own words, never the option.
TEST_F(Help, EveryCommandTakesLang) {
    for (const char* c : Commands) {
        Ran r = run(bin("rm7b") + " " + c + " --lang en --unknown-word");
        EXPECT_EQ(r.status, 2) << c;
        EXPECT_EQ(r.err.find("'--lang'"), std::string::npos) << c << r.err;
        EXPECT_NE(r.err.find("--unknown-word"), std::string::npos) << c << r.err;
        Ran bad = run(bin("rm7b") + " " + c + " --lang fr");
        EXPECT_EQ(bad.status, 2) << c;
        EXPECT_NE(bad.err.find("--lang is en or zh"), std::string::npos) << c << bad.err;
    }
}

// A refusal speaks the locale's language too, not only show.
TEST_F(Help, RefusalsFollowTheLocale) {
    const std::string missing = (dir / "missing.chann").string();
    Ran en = run(bin("rm7b") + " export " + missing + " -o out.csv", "en_US.UTF-8");
    Ran zh = run(bin("rm7b") + " export " + missing + " -o out.csv", "zh_CN.UTF-8");
    EXPECT_EQ(en.status, 1);
    EXPECT_EQ(zh.status, 1);
    EXPECT_NE(en.err.find("Cannot open"), std::string::npos) << en.err;
    EXPECT_NE(zh.err, en.err);
}

// Each manual page renders without a warning from man or groff.
TEST_F(Help, ManualPagesRenderWithoutWarnings) {
    if (std::system("command -v man >/dev/null 2>&1") != 0) GTEST_SKIP() << "man is not installed";
    for (const char* page : {"rm7b.1", "rm7b-cps.1", "rm7b-radio-sim.1"}) {
        const fs::path file = Source / "docs" / "man" / page;
        ASSERT_TRUE(fs::exists(file)) << file;
        Ran r = run("MANWIDTH=80 man --warnings -l " + file.string());
        EXPECT_EQ(r.status, 0) << page << r.err;
        EXPECT_EQ(r.err, "") << page;
        EXPECT_NE(r.out.find("SYNOPSIS"), std::string::npos) << page;
    }
}

// The completion as bash runs it: the words offered after what is typed.
TEST_F(Help, BashCompletionOffersCommandsOptionsPortsAndFiles) {
    for (const char* f : {"radio.chann", "list.csv", "notes.txt"}) writeAll(dir / f, "");
    fs::create_directories(dir / "sub");
    const fs::path script = Source / "docs" / "completion" / "rm7b";
    auto complete = [&](const std::string& line) {
        // COMP_WORDS as bash splits the line; "" is an empty word being typed.
        std::string cmd = "bash -c 'source " + script.string() + "; COMP_WORDS=(" + line +
                          "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _rm7b; printf \"%s\\n\" \"${COMPREPLY[@]}\" | sort'";
        return run(cmd).out;
    };
    struct Case {
        std::string line, offered;
    };
    const Case cases[] = {
        {"rm7b re", "read\n"},
        {"rm7b \"\"", "--help\n--version\nbackups\nclone\nexport\nimport\nnew\nports\nprint\nread\nshow\nwrite\n"},
        {"rm7b read --port COM", "COM1\nCOM2\nCOM3\nCOM4\nCOM5\nCOM6\nCOM7\nCOM8\n"},
        {"rm7b write --model \"\"", "uhf\nvhf\n"},
        {"rm7b show --lang \"\"", "en\nzh\n"},
        {"rm7b write --v", "--verify\n"},
        {"rm7b import --s", "--strict\n"},
        {"rm7b show \"\"", "radio.chann\nsub\n"},
        {"rm7b import radio.chann \"\"", "list.csv\nradio.chann\nsub\n"},
        {"rm7b export radio.chann -o \"\"", "list.csv\nsub\n"},
        {"rm7b read --port COM1 -o \"\"", "radio.chann\nsub\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(complete(c.line), c.offered) << c.line;
    EXPECT_NE(complete("rm7b read --port /dev/").find("/dev/pts\n"), std::string::npos) << "device paths";
}
