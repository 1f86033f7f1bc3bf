// The channel file: exact text form, all-or-nothing loading, atomic saving.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/chann_file.h"
#include "support/test_files.h"

using namespace rm7b;
using rm7b::test::readAll;
using rm7b::test::writeAll;
namespace fs = std::filesystem;

namespace {
// Gives each test its own folder under the system temporary folder, named from the run's random
// seed and the test's name. The constructor creates it and the destructor removes it with
// everything inside. Each test therefore starts with an empty folder and leaves nothing behind.
struct Temp_Dir {
    fs::path path = fs::temp_directory_path() / ("rm7b-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Temp_Dir() { fs::create_directories(path); }
    ~Temp_Dir() { fs::remove_all(path); }
};


// Sets every byte of every record to (r*7 + b*13) & 0xFF, so neighbouring records and bytes
// differ. For example, record 1 byte 2 holds 7 + 26 = 33. Records above 255 are filled too, which
// lets the round-trip test show that loading leaves them alone.
Memory_Image patterned() {
    Memory_Image img;
    for (int r = 0; r < Record_Count; ++r)
        for (int b = 0; b < Record_Size; ++b) img(r, b) = static_cast<std::uint8_t>((r * 7 + b * 13) & 0xFF);
    return img;
}
}  // namespace

// A default image reads 255 in every cell. Each value is written with a blank on both sides, so
// the neighbours 3 and 255 show as " 3  255 ". The 16 characters checked for record 1 therefore
// end in the middle of its fifth value.
TEST(ChannFile, TextFormByteForByte) {
    Memory_Image img;
    img(1, 0) = 1;
    img(1, 1) = 2;
    img(1, 2) = 3;
    std::string text = channFileText(img);
    std::string erased;
    for (int i = 0; i < 16; ++i) erased += " 255 ";
    EXPECT_EQ(text.substr(0, erased.size() + 2), erased + "\r\n");
    EXPECT_EQ(text.substr(erased.size() + 2, 16), " 1  2  3  255  2");
    std::size_t lines = 0;
    // Each CRLF ends one record's line. The count of 256 shows that only records 0 to 255 are
    // written.
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    EXPECT_EQ(lines, 256u);
    // The first '\n' is the one directly after the first '\r', so no bare line feed comes before
    // the first line end.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(ChannFile, SaveThenLoadKeepsRecords0To255AndLeavesTheRestAlone) {
    Temp_Dir dir;
    Memory_Image saved = patterned();
    ASSERT_FALSE(saveChannFile(dir.path / "a.chann", saved));
    Memory_Image loaded;
    // The 0x42 fill shows whether loading wrote to records above 255, which the file does not
    // hold.
    loaded.fill(0x42);
    ASSERT_FALSE(loadChannFile(dir.path / "a.chann", loaded));
    for (int r = 0; r < Record_Count; ++r)
        for (int b = 0; b < Record_Size; ++b)
            ASSERT_EQ(loaded(r, b), r <= 255 ? saved(r, b) : 0x42) << r << "," << b;
    // Saving must leave no a.chann.tmp beside the target. The directory count must be exactly one,
    // so no other file may remain either.
    EXPECT_FALSE(fs::exists(dir.path / "a.chann.tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1) << "no temporary file left";
}

// Builds the same 4096 values three ways: blanks only, commas with a line end after each record,
// and one value per line. Each form must parse to the same records.
TEST(ChannFile, SeparatorsAreBlanksCommasOrLineEnds) {
    Memory_Image img = patterned();
    std::string spaced, commas, lines;
    for (int r = 0; r < 256; ++r)
        for (int b = 0; b < 16; ++b) {
            std::string v = std::to_string(img(r, b));
            spaced += v + " ";
            commas += v + (b == 15 ? "\n" : ",");
            lines += v + "\n";
        }
    for (const auto& text : {spaced, commas, lines}) {
        Memory_Image got;
        // parseChannText returns a File_Error that tests false on success.
        ASSERT_FALSE(parseChannText(text, "x", got));
        EXPECT_EQ(got.record(255), img.record(255));
        EXPECT_EQ(got.record(17), img.record(17));
    }
}

TEST(ChannFile, MalformedFilesAreRefusedAndTheImageIsUntouched) {
    std::string good = channFileText(patterned());
    // Copies the good text and replaces the first occurrence of `from` found at or after `after`.
    auto replaceFirst = [&](const std::string& from, const std::string& to, std::size_t after = 0) {
        std::string t = good;
        t.replace(t.find(from, after), from.size(), to);
        return t;
    };
    std::size_t line3 = 0;
    // Each pass moves past one CRLF, so after two passes line3 points at the start of record 2's
    // line.
    for (int i = 0; i < 2; ++i) line3 = good.find("\r\n", line3) + 2;
    std::string line3first = good.substr(line3, good.find(' ', line3 + 1) - line3);
    struct Case {
        std::string name, text;
        File_Error::Kind kind;
        int line;
        std::string value;
    };
    const Case cases[] = {
        {"empty", "", File_Error::Kind::Too_Few, 0, ""},
        {"short", good.substr(0, good.size() / 2), File_Error::Kind::Too_Few, 0, ""},
        {"fraction", replaceFirst(line3first, " 12.5", line3), File_Error::Kind::Not_Whole, 3, "12.5"},
        {"word", replaceFirst(line3first, " abc", line3), File_Error::Kind::Not_Whole, 3, "abc"},
        {"too big", replaceFirst(line3first, " 256", line3), File_Error::Kind::Out_Of_Range, 3, "256"},
        {"negative", replaceFirst(line3first, " -1", line3), File_Error::Kind::Out_Of_Range, 3, "-1"},
        {"huge", replaceFirst(line3first, " 99999999999999999999", line3), File_Error::Kind::Out_Of_Range, 3, "99999999999999999999"},
    };
    for (const auto& c : cases) {
        Memory_Image img;
        img.fill(0x42);
        File_Error e = parseChannText(c.text, "radio.chann", img);
        EXPECT_EQ(e.kind, c.kind) << c.name;
        EXPECT_EQ(e.line, c.line) << c.name;
        EXPECT_EQ(e.value, c.value) << c.name;
        // A refused text must leave every cell of the image at 0x42.
        EXPECT_EQ(img, [] { Memory_Image m; m.fill(0x42); return m; }()) << c.name;
        // describe's second argument picks Chinese. Both languages must name the file, and the
        // English text must also name the line.
        std::string en = describe(e, false), zh = describe(e, true);
        EXPECT_NE(en.find("radio.chann"), std::string::npos) << en;
        EXPECT_NE(zh.find("radio.chann"), std::string::npos) << zh;
        if (c.line) {
            EXPECT_NE(en.find("line 3"), std::string::npos) << en;
        }
    }
    Memory_Image img;
    // Three numbers are far short of the 256 × 16 = 4096 that a channel file holds.
    EXPECT_EQ(describe(parseChannText("1 2 3", "f.chann", img), false),
              "The file f.chann holds only 3 numbers; a channel file holds 4096.");
}

TEST(ChannFile, MissingFileAndUnwritableTarget) {
    Temp_Dir dir;
    Memory_Image img;
    img.fill(0x42);
    Memory_Image before = img;
    File_Error e = loadChannFile(dir.path / "missing.chann", img);
    EXPECT_EQ(e.kind, File_Error::Kind::Cannot_Open);
    EXPECT_EQ(img, before);
    // A folder in place of a file also fails as Cannot_Open, not as a parse error.
    EXPECT_EQ(loadChannFile(dir.path, img).kind, File_Error::Kind::Cannot_Open) << "a folder is not a file";
    // Saving does not create missing folders. The failure names the target file.
    e = saveChannFile(dir.path / "no-such-folder" / "x.chann", img);
    EXPECT_EQ(e.kind, File_Error::Kind::Cannot_Write);
    EXPECT_NE(describe(e, false).find("x.chann"), std::string::npos);
}

TEST(ChannFile, SaveReplacesAnExistingFileWhole) {
    Temp_Dir dir;
    fs::path p = dir.path / "radio.chann";
    // The old file is 100000 bytes, longer than the channel text. The equality shows that no tail
    // of the old contents survives the save.
    writeAll(p, std::string(100000, 'x'));
    Memory_Image img = patterned();
    ASSERT_FALSE(saveChannFile(p, img));
    EXPECT_EQ(readAll(p), channFileText(img));
}
