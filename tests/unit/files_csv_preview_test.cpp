// What the CSV import window shows for a plan: one line of texts per row in
// either language, the sum or the refusal, and the reading of the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/csv_preview.h"
#include "settings/model_rules.h"

using namespace rm7b;

namespace {

// One row of each outcome; the working range of the UHF image is 400..470 MHz.
constexpr std::string_view Csv =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Power\r\n"
    "1,RPT,442.100000,+,5.000000,Tone,100.0,FM,5.0W\r\n"
    "# a comment line\r\n"
    "7,Hilltop Link,433.450000,,0,,,NFM,1.0W\r\n"
    "3,AIR,446.000000,,0,,,AM,5W\r\n";

}  // namespace

TEST(CsvPreview, RowsTellWhatBecomesOfEachRowInBothLanguages) {
    // Plans the shared CSV against a fresh model-1 image. That gives one row of each outcome:
    // imported, imported with a change, and skipped.
    const Csv_Plan plan = planCsvImport(Csv, startImage(1));
    struct Case {
        bool zh;
        std::vector<std::vector<std::string>> rows;  // line, location, channel, name, frequency, result
        std::string sum;
    } const cases[] = {
        {false,
         {{"2", "1", "1", "RPT", "442.10000", "imported"},
          {"4", "7", "7", "HILLT", "433.45000", "imported with a change: \"Hilltop Link\" is stored as \"HILLT\""},
          {"5", "3", "-", "AIR", "446.00000", "skipped: the radio has no AM mode (only FM, NFM, Auto)"}},
         "2 to import, 1 skipped"},
        {true,
         {{"2", "1", "1", "RPT", "442.10000", "导入"},
          {"4", "7", "7", "HILLT", "433.45000", "导入，有改动：\"Hilltop Link\" 存为 \"HILLT\""},
          {"5", "3", "-", "AIR", "446.00000", "跳过：对讲机没有 AM 方式（只有 FM、NFM、Auto）"}},
         "将导入 2 个，跳过 1 个"},
    };
    for (const auto& c : cases) {
        // The image is passed so that the preview can tell whether a row replaces a channel
        // already in use.
        auto rows = previewRows(plan, startImage(1), c.zh);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            EXPECT_EQ((std::vector<std::string>{r.line, r.location, r.channel, r.name, r.frequency, r.result}), c.rows[i]);
        }
        // The sum counts imports and skips from the plan.
        EXPECT_EQ(previewSum(plan, c.zh), c.sum);
    }
    // Skipped rows do not block the import while at least one row can be held.
    EXPECT_TRUE(canImport(plan));
}

TEST(CsvPreview, SeveralChangesOfARowAreAllListed) {
    // This row earns three notes: 442.100001 is rounded to the radio's steps, "off" becomes
    // simplex, and "ab" is upper-cased.
    const Csv_Plan plan = planCsvImport("Frequency,Duplex,Name\n442.100001,off,ab\n", startImage(1));
    auto rows = previewRows(plan, startImage(1), false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(plan.rows[0].notes.size(), 3u);
    // All the notes of a row are joined into one result, separated by semicolons: three notes give
    // two.
    EXPECT_EQ(std::count(rows[0].result.begin(), rows[0].result.end(), ';'), 2) << rows[0].result;
    EXPECT_EQ(rows[0].location, "");  // no Location column
    // Without a Location column the row's channel comes from file order, starting at 1.
    EXPECT_EQ(rows[0].channel, "1");
}

TEST(CsvPreview, ARowThatReplacesAChannelInUseSaysSo) {
    Memory_Image img = startImage(1);
    const Csv_Plan first = planCsvImport("Location,Frequency\n1,442.1\n2,442.2\n", img);
    // Channels 1 and 2 are now in use with the first plan's records.
    applyCsvPlan(first, img);
    // Channel 1 gets the same record again, channel 2 another one, channel 3 was empty.
    const Csv_Plan plan = planCsvImport("Location,Frequency\n1,442.1\n2,442.3\n3,442.4\n", img);
    auto rows = previewRows(plan, img, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].result, "imported");
    // Only a row that would store a different record in a used channel is marked as a replacement.
    // The identical record on channel 1 reads as a plain import.
    EXPECT_EQ(rows[1].result, "imported (replaces what the channel holds)");
    EXPECT_EQ(rows[2].result, "imported");
    EXPECT_EQ(previewRows(plan, img, true)[1].result, "导入（替换信道中原有的内容）");
}

TEST(CsvPreview, ARefusedFileOffersNoImportAndSaysWhy) {
    struct Case {
        std::string_view csv;
        bool zh;
        std::string sum;
    } const cases[] = {
        {"Location,Frequency\n1,442.1\n2,44x\n", false,
         "This file cannot be imported: line 3, Frequency: \"44x\" is not a frequency in MHz"},
        {"Location,Frequency\n1,442.1\n2,44x\n", true, "这个文件不能导入：第 3 行，Frequency：\"44x\" 不是以 MHz 为单位的频率"},
        {"Location,Frequency\n1,146.52\n", false, "No row of the file can be held by the radio: nothing to import"},
        {"Location,Frequency\n", false, "No row of the file can be held by the radio: nothing to import"},
    };
    for (const auto& c : cases) {
        const Csv_Plan plan = planCsvImport(c.csv, startImage(1));
        EXPECT_FALSE(canImport(plan)) << c.csv;
        EXPECT_EQ(previewSum(plan, c.zh), c.sum);
    }
}

TEST(CsvPreview, NoticesCarryTheirPlace) {
    const Csv_Plan plan = planCsvImport("Frequency,Colour\n442.1,red\n", startImage(1));
    EXPECT_EQ(previewNotices(plan, false),
              (std::vector<std::string>{"line 1: unknown columns are ignored: Colour",
                                        "line 1: there is no Power column: every channel is taken as High power"}));
}

TEST(CsvPreview, ReadingAFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "rm7b_csv_preview_test";
    fs::create_directories(dir);
    // Written in binary so that the CR LF ends reach the file as they are.
    std::ofstream(dir / "list.csv", std::ios::binary) << Csv;
    std::string text;
    EXPECT_EQ(readCsvFile(dir / "list.csv", text, false), "");
    // The text is read back exactly as written, line ends included.
    EXPECT_EQ(text, Csv);
    // A missing file gives an error naming its full path; an empty return means success.
    EXPECT_EQ(readCsvFile(dir / "missing.csv", text, false), "cannot open the file " + (dir / "missing.csv").string());
    // A directory cannot be opened as a file either; this error is in Chinese.
    EXPECT_EQ(readCsvFile(dir, text, true), "无法打开文件 " + dir.string());
    // The temporary directory is removed after the checks.
    fs::remove_all(dir);
}
