// Backups: their names, the bound on how many are kept, the listing, and a
// folder that cannot take them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "channels/channel_rules.h"
#include "files/backup_texts.h"
#include "files/backups.h"
#include "support/test_files.h"

namespace rm7b {
namespace {

namespace fs = std::filesystem;

class Backups : public ::testing::Test {
protected:
    // The process id and test name make each test's folder its own, so parallel runs and tests do
    // not share files.
    fs::path dir = fs::temp_directory_path() /
                   ("rm7b-backups-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    // remove_all deletes the folder and anything the test left in it.
    void TearDown() override { fs::remove_all(dir); }
};

Memory_Image withChannels(int count) {
    Memory_Image img;
    // Since 3 and 128 share no factor, n*3%128+1 gives a different channel for each n in 1..128.
    // For example, n=1 marks channel 4 and n=2 marks channel 7, so `count` channels are marked and
    // 128 marks all of them.
    for (int n = 1; n <= count; ++n) img(n * 3 % 128 + 1, 0) = 0x25;
    return img;
}

// Fields are year, month, day, hour, minute, second, in the order the local-time test builds them.
constexpr Backup_Time Dec13{2026, 12, 13, 10, 15, 2};

TEST(BackupNames, NamesByLocalTimeDirectionAndModel) {
    struct Case {
        Backup_Name name;
        const char* file;
    };
    // Model 1 is written UHF and model 0 VHF. The last field is a sequence number: 1 adds no
    // suffix, while 2 and 12 add "-2" and "-12". Each name must parse back to the same
    // Backup_Name.
    const Case cases[] = {
        {{Dec13, Backup_Kind::Read, 1, 1}, "2026-12-13_101502_read_UHF.chann"},
        {{Dec13, Backup_Kind::Write, 0, 1}, "2026-12-13_101502_write_VHF.chann"},
        {{{2027, 1, 2, 3, 4, 5}, Backup_Kind::Unsaved, 1, 1}, "2027-01-02_030405_unsaved_UHF.chann"},
        {{Dec13, Backup_Kind::Read, 1, 2}, "2026-12-13_101502_read_UHF-2.chann"},
        {{Dec13, Backup_Kind::Read, 1, 12}, "2026-12-13_101502_read_UHF-12.chann"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backupFileName(c.name), c.file);
        auto back = parseBackupFileName(c.file);
        ASSERT_TRUE(back) << c.file;
        EXPECT_EQ(*back, c.name) << c.file;
    }
    EXPECT_EQ(backupTimeText(Dec13), "2026-12-13 10:15:02");
}

TEST(BackupNames, OtherFilesAreNotBackups) {
    // Names are refused for an extra or different extension, an unknown kind or model, an
    // impossible month, a non-digit time, a written "-1" suffix or one with a leading zero,
    // trailing characters, a missing model, or an empty kind.
    for (const char* name : {"notes.txt", "radio.chann", "2026-12-13_101502_read_UHF.chann.tmp123",
                             "2026-12-13_101502_read_UHF.csv", "2026-12-13_101502_send_UHF.chann",
                             "2026-12-13_101502_read_XHF.chann", "2026-13-13_101502_read_UHF.chann",
                             "2026-12-13_1015a2_read_UHF.chann", "2026-12-13_101502_read_UHF-1.chann",
                             "2026-12-13_101502_read_UHF-02.chann", "2026-12-13_101502_read_UHFx.chann",
                             "2026-12-13_101502_read.chann", "2026-12-13_101502__UHF.chann"})
        EXPECT_FALSE(parseBackupFileName(name)) << name;
}

TEST(BackupNames, LocalTimeIsTheClocksLocalTime) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    Backup_Time b = localBackupTime(t);
    // struct tm counts years from 1900 and months from 0, so both are adjusted before comparing.
    EXPECT_EQ(b, (Backup_Time{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec}));
}

TEST_F(Backups, WritesTheImageAsAChannelFileAndNeverOverwrites) {
    auto img = withChannels(5);
    auto folder = dir / "new" / "backups";  // made when missing
    // The two missing folder levels are made by writeBackup itself.
    auto first = writeBackup(folder, img, Backup_Kind::Read, 1, Dec13);
    ASSERT_TRUE(first) << describe(first.error, false);
    EXPECT_EQ(first.path, folder / "2026-12-13_101502_read_UHF.chann");
    Memory_Image back;
    // loadChannFile returns something true only on failure, so ASSERT_FALSE expects a clean load.
    ASSERT_FALSE(loadChannFile(first.path, back));
    EXPECT_EQ(back, img);

    // A second backup with the same second, kind and model takes suffix "-2" rather than replacing
    // the first file.
    auto second = writeBackup(folder, withChannels(1), Backup_Kind::Read, 1, Dec13);
    ASSERT_TRUE(second);
    EXPECT_EQ(second.path, folder / "2026-12-13_101502_read_UHF-2.chann");
    ASSERT_FALSE(loadChannFile(first.path, back));
    EXPECT_EQ(back, img) << "the first backup of that second is still there";
}

TEST_F(Backups, KeepsTheNewest200AndNothingElseIsTouched) {
    // 205 older backups, made by copying one file under backup names.
    auto model = writeBackup(dir, Memory_Image{}, Backup_Kind::Write, 0, {2020, 1, 1, 0, 0, 0});
    ASSERT_TRUE(model);
    std::set<std::string> expected;
    for (int i = 0; i < 205; ++i) {
        // The 205 times run one day apart from i = 0 (oldest) upward, 28 days per month. Odd i
        // gives Read with model 1 and even i gives Write with model 0.
        Backup_Name n{{2025, 1 + i / 28, 1 + i % 28, 12, 0, 0}, i % 2 ? Backup_Kind::Read : Backup_Kind::Write, i % 2, 1};
        fs::copy_file(model.path, dir / backupFileName(n));
        if (i >= 6) expected.insert(backupFileName(n));  // the 199 newest of them
    }
    test::writeAll(dir / "notes.txt", "mine");
    test::writeAll(dir / "radio.chann", "mine too");

    // This write makes 206 backups. The six oldest (i = 0..5) are removed so that 200 remain, and
    // the two non-backup files are left alone.
    auto latest = writeBackup(dir, withChannels(3), Backup_Kind::Read, 1, Dec13);
    ASSERT_TRUE(latest);
    expected.insert(latest.path.filename().string());

    std::set<std::string> kept;
    for (const auto& e : fs::directory_iterator(dir))
        if (parseBackupFileName(e.path().filename().string())) kept.insert(e.path().filename().string());
    EXPECT_EQ(kept.size(), Backups_Kept);
    EXPECT_EQ(kept, expected);
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_TRUE(fs::exists(dir / "radio.chann"));
}

TEST_F(Backups, ListsNewestFirstWithWhatModelAndChannels) {
    ASSERT_TRUE(writeBackup(dir, withChannels(4), Backup_Kind::Read, 1, {2026, 12, 13, 9, 0, 0}));
    ASSERT_TRUE(writeBackup(dir, withChannels(128), Backup_Kind::Write, 0, Dec13));
    ASSERT_TRUE(writeBackup(dir, withChannels(0), Backup_Kind::Unsaved, 1, {2026, 12, 14, 8, 0, 0}));
    // This file has a backup name but cannot be loaded. It is still listed, with channelsUsed of
    // -1.
    test::writeAll(dir / "2026-12-13_120000_read_UHF.chann", "12 13");  // damaged
    test::writeAll(dir / "notes.txt", "mine");

    struct Row {
        const char* file;
        Backup_Kind kind;
        int model, channels;
    };
    const Row want[] = {
        {"2026-12-14_080000_unsaved_UHF.chann", Backup_Kind::Unsaved, 1, 0},
        {"2026-12-13_120000_read_UHF.chann", Backup_Kind::Read, 1, -1},
        {"2026-12-13_101502_write_VHF.chann", Backup_Kind::Write, 0, 128},
        {"2026-12-13_090000_read_UHF.chann", Backup_Kind::Read, 1, 4},
    };
    auto list = listBackups(dir);
    ASSERT_EQ(list.size(), std::size(want));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].path.filename(), want[i].file) << i;
        EXPECT_EQ(list[i].name.kind, want[i].kind) << i;
        EXPECT_EQ(list[i].name.model, want[i].model) << i;
        EXPECT_EQ(list[i].channelsUsed, want[i].channels) << i;
    }
    // A missing folder lists nothing instead of failing.
    EXPECT_TRUE(listBackups(dir / "missing").empty());
}

// Within one second the later backup lists first, whatever its kind.
TEST_F(Backups, SameSecondListsTheLaterFirst) {
    ASSERT_TRUE(writeBackup(dir, Memory_Image{}, Backup_Kind::Write, 1, Dec13));
    auto later = writeBackup(dir, Memory_Image{}, Backup_Kind::Read, 1, Dec13);
    ASSERT_TRUE(later);
    // A descending name order would put write before read. The later file is therefore also given
    // a modification time one second later, and it must still list first.
    fs::last_write_time(later.path, fs::last_write_time(later.path) + std::chrono::seconds(1));
    auto list = listBackups(dir);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name.kind, Backup_Kind::Read);
}

// A folder that cannot be made or written is reported, never thrown.
TEST_F(Backups, UnwritableFolderIsReported) {
    // A regular file here stands where a folder is expected. The first two cases need it as a
    // folder or as a parent folder.
    test::writeAll(dir / "a-file", "x");
    struct Case {
        fs::path folder;
        const char* says;
    };
    const Case cases[] = {
        {dir / "a-file" / "backups", "a-file"},
        {dir / "a-file", "a-file"},
        {fs::path{}, "no backup folder"},
    };
    for (const auto& c : cases) {
        Backup_Result r;
        ASSERT_NO_THROW(r = writeBackup(c.folder, Memory_Image{}, Backup_Kind::Read, 1, Dec13)) << c.folder;
        EXPECT_FALSE(r) << c.folder;
        auto en = backupFailedText(r, false);
        EXPECT_EQ(en.rfind("The backup was not kept: Cannot write the file ", 0), 0u) << en;
        EXPECT_NE(en.find(c.says), std::string::npos) << en;
        // The Chinese message starts with its own fixed prefix.
        EXPECT_EQ(backupFailedText(r, true).rfind("未能保存备份：无法写入文件 ", 0), 0u);
    }
    if (::geteuid() != 0) {  // permissions do not hold back root
        fs::create_directories(dir / "locked");
        // Read and execute only, no write, so creating a file inside fails.
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        auto r = writeBackup(dir / "locked", Memory_Image{}, Backup_Kind::Read, 1, Dec13);
        EXPECT_FALSE(r);
        // Write permission is restored so that TearDown can delete the folder.
        fs::permissions(dir / "locked", fs::perms::owner_all);
    }
}

}  // namespace
}  // namespace rm7b
