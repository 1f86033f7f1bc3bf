// Verify after write and the backups of transfers, as a user runs rm7b:
// rm7b-radio-sim on a pseudo-terminal, the real serial path, real folders.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "files/backups.h"
#include "files/chann_file.h"
#include "image/numbers.h"
#include "image/defaults.h"
#include "image/record_map.h"
#include "link/write_prep.h"
#include "support/sim_process.h"

using namespace rm7b;
using namespace rm7b::test;

namespace {


// Each test gets its own temporary folder. Inside it, the fixture prepares a backups path and an
// in.chann holding channels 2, 5 and 37.
class VerifyBackup : public ::testing::Test {
protected:
    void SetUp() override {
        coreApp();
        ASSERT_TRUE(dir.isValid());
        // Only the path is made here. The tool gets it through RM7B_BACKUP_DIR and creates it when
        // it keeps a backup.
        backups = dir.filePath("backups");
        // Channel 37 is used so that the bad-store fault on block 37 hits a channel the verify
        // will name.
        ASSERT_FALSE(saveChannFile(file("in.chann"), writableImage({2, 5, 37})));
    }
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }
    QString path(const char* name) const { return dir.filePath(name); }

    // Runs the tool under the locale `lang` (LANG; LC_ALL and LC_MESSAGES unset).
    Ran rm7b(const QStringList& args, const QString& backupDir = {}, const QString& lang = "C.UTF-8") {
        auto env = localeEnv(lang);
        env.insert("RM7B_BACKUP_DIR", backupDir.isEmpty() ? backups : backupDir);
        return runTool(args, env);
    }
    // Only .chann files, sorted by name.
    QStringList backupFiles() const { return QDir(backups).entryList({"*.chann"}, QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString backups;
};

}  // namespace

TEST_F(VerifyBackup, VerifiedWriteReadsTheRadioBackAndSucceeds) {
    Sim sim({"--unpaced", "--dump", path("dump.chann")});
    ASSERT_FALSE(sim.device.isEmpty());
    auto run = rm7b({"write", "--port", sim.device, "--verify", path("in.chann")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Complete writing Data \nReading the radio back to verify. \n")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("Verified: the radio holds what was written. \n")) << run.err.toStdString();
    // stop() returns the simulator's summary on leaving. 255 blocks were stored, one write ended,
    // and all 256 blocks were read after the end byte, which is the verify reading the whole radio
    // back.
    EXPECT_EQ(sim.stop(),
              "rm7b-radio-sim: 255 blocks stored, 1 writes ended, 256 blocks read after the last end byte\n");
}

// Block 37 holds channel 37; the radio acknowledges it and keeps something else.
TEST_F(VerifyBackup, BadStoreFailsTheVerifyNamingTheChannel) {
    Sim sim({"--unpaced", "--fault", "bad-store=37"});
    struct Case {
        const char* lang;
        const char* says;
    };
    // The same simulator serves both runs. Each run writes and verifies again, so each one meets
    // the bad store on block 37.
    const Case cases[] = {
        {"en", "Verify failed: channel 37 differs from what was written. The radio may hold a damaged image and "
               "should be written again.\n"},
        {"zh", "校验失败：信道 37 与写入的数据不一致。对讲机中的数据可能已损坏，请重新写入 ！\n"},
    };
    for (const auto& c : cases) {
        auto run = rm7b({"write", "--port", sim.device, "--verify", "--lang", c.lang, path("in.chann")});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QString::fromUtf8(c.says))) << run.err.toStdString();
    }
}

TEST_F(VerifyBackup, ReadAndWriteKeepBackupsThatAreListed) {
    Sim sim({"--unpaced"});
    // Four transfers, two of them with --no-backup. Exactly one read backup and one write backup
    // must remain.
    ASSERT_EQ(rm7b({"read", "--port", sim.device, "-o", path("read.chann")}).status, 0);
    auto written = rm7b({"write", "--port", sim.device, path("in.chann")});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    ASSERT_EQ(rm7b({"read", "--port", sim.device, "--no-backup", "-o", path("again.chann")}).status, 0);
    ASSERT_EQ(rm7b({"write", "--port", sim.device, "--no-backup", path("in.chann")}).status, 0);

    auto names = backupFiles();
    ASSERT_EQ(names.size(), 2) << names.join(' ').toStdString();
    std::optional<Backup_Name> readName, writeName;
    for (const auto& n : names) {
        auto parsed = parseBackupFileName(n.toStdString());
        ASSERT_TRUE(parsed) << n.toStdString();
        (parsed->kind == Backup_Kind::Read ? readName : writeName) = parsed;
        // Both transfers ran under the default model, 1, which the listing shows as UHF.
        EXPECT_EQ(parsed->model, 1);
    }
    ASSERT_TRUE(readName && writeName);

    // The read backup is what was read; the write backup what was sent.
    Memory_Image readFile, readBackup, writeBackupImage;
    ASSERT_FALSE(loadChannFile(file("read.chann"), readFile));
    ASSERT_FALSE(loadChannFile(QDir(backups).filePath(QString::fromStdString(backupFileName(*readName))).toStdString(),
                               readBackup));
    EXPECT_EQ(readBackup, readFile);
    // The write backup holds the prepared image that was sent, not the file as given.
    auto sent = writableImage({2, 5, 37});
    ASSERT_FALSE(prepareWrite(sent));
    ASSERT_FALSE(loadChannFile(QDir(backups).filePath(QString::fromStdString(backupFileName(*writeName))).toStdString(),
                               writeBackupImage));
    EXPECT_EQ(writeBackupImage, sent);

    auto en = rm7b({"backups", "--lang", "en"});
    EXPECT_EQ(en.status, 0) << en.err.toStdString();
    auto row = [](const Backup_Name& n, const char* what, const char* channels) {
        return QString::fromStdString(backupTimeText(n.time)) + "\t" + QString::fromUtf8(what) + "\tUHF\t" + channels +
               "\t" + QString::fromStdString(backupFileName(n)) + "\n";
    };
    // The listing puts the newest first. Both backups can carry the same time to the second, and
    // then the write, made later, is expected first.
    QString rows = writeName->time >= readName->time
                       ? row(*writeName, "Written to the radio", "3") + row(*readName, "Read from the radio", "0")
                       : row(*readName, "Read from the radio", "0") + row(*writeName, "Written to the radio", "3");
    // The listing goes to standard output, with a header line followed by one tab-separated row
    // per backup.
    EXPECT_EQ(en.out, "Backup folder: " + backups + "\nTime\tWhat\tModel\tChannels used\tFile\n" + rows);
    // No --lang here: LANG alone selects Chinese.
    auto zh = rm7b({"backups"}, {}, "zh_CN.UTF-8");
    const QString zhHead = QString::fromUtf8("备份文件夹：") + backups + QString::fromUtf8("\n时间\t内容\t型号\t已用信道\t文件\n");
    EXPECT_TRUE(zh.out.startsWith(zhHead)) << zh.out.toStdString();
    EXPECT_TRUE(zh.out.contains(QString::fromUtf8("\t写入对讲机\tUHF\t3\t"))) << zh.out.toStdString();

    // A folder that does not exist lists as "No backups." with status 0.
    auto none = rm7b({"backups", "--lang", "en"}, path("empty"));
    EXPECT_EQ(none.out, "Backup folder: " + path("empty") + "\nNo backups.\n");
    // An unknown language is a command-line error, status 2.
    EXPECT_EQ(rm7b({"backups", "--lang", "fr"}).status, 2);
}

// A backup that cannot be kept is said once and the transfer still succeeds.
TEST_F(VerifyBackup, UnwritableBackupFolderNeverFailsTheTransfer) {
    Sim sim({"--unpaced"});
    // A plain file named a-file makes the folder path below it impossible to create.
    QFile blocker(path("a-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = path("a-file") + "/backups";
    for (const QStringList& args : {QStringList{"read", "--port", sim.device, "-o", path("out.chann")},
                                    QStringList{"write", "--port", sim.device, path("in.chann")}}) {
        auto run = rm7b(args, folder);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // The message appears once per run, and the run still exits with 0.
        EXPECT_EQ(run.err.count("The backup was not kept: Cannot write the file "), 1) << run.err.toStdString();
    }
    EXPECT_TRUE(QFile::exists(path("out.chann")));
}

// A write that stops after blocks went out says the radio may hold a partial
// image; one refused before any block does not.
TEST_F(VerifyBackup, WriteStoppedMidwaySaysSo) {
    const char* partial = "The write stopped midway: the radio may now hold a partial image and should be written again.";
    struct Case {
        QStringList fault;
        bool saysPartial;
    };
    const Case cases[] = {
        {{"--fault", "unplug=100"}, true},
        {{"--model", "vhf"}, false},  // the band check stops it before block 0
    };
    // Each case gets its own simulator so the faults do not carry over. Both runs ask for
    // --verify.
    for (const auto& c : cases) {
        Sim sim(QStringList{"--unpaced"} + c.fault);
        auto run = rm7b({"write", "--port", sim.device, "--verify", path("in.chann")});
        EXPECT_EQ(run.status, 1) << c.fault.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_EQ(run.err.contains(partial), c.saysPartial) << c.fault.join(' ').toStdString() << "\n"
                                                            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("Verif")) << "no verify after a failed write\n" << run.err.toStdString();
    }
    // Checked after both cases: neither failed write left a backup.
    EXPECT_TRUE(backupFiles().isEmpty()) << "a failed write keeps no backup: " << backupFiles().join(' ').toStdString();
}
